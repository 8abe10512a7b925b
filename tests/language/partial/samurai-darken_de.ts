<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>TitleScreen</name>
    <message>
        <source>説明１ｐ</source>
        <translation>Geschichte 1</translation>
    </message>
    <message>
        <source>説明２ｐ</source>
        <translation type="unfinished">Geschichte 1 {２ｐ?}</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
