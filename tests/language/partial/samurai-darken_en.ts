<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>TitleScreen</name>
    <message>
        <source>説明１ｐ</source>
        <translation>Tale 1</translation>
    </message>
    <message>
        <source>説明２ｐ</source>
        <translation>Tale 2</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Reset</translation>
    </message>
</context>
</TS>
