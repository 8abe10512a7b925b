<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: samurai-darken [オプション]
侍ダルケン: マウスを的の上で斜めに振り下ろして、剣の修行をするゲームです。

  -h, --help     この説明を表示して終了します
      --version  版を表示して終了します

Qt のオプション (-platform など) も使えます。
</source>
        <translation>Aufruf: samurai-darken [Optionen]
Samurai Darken: Schwerttraining mit der Maus, schräg über die Zielscheibe.

  -h, --help     diese Hilfe zeigen und beenden
      --version  die Version zeigen und beenden

Auch die Optionen von Qt (etwa -platform) gelten.
</translation>
    </message>
    <message>
        <source>余分な引数です</source>
        <translation>überzähliges Argument</translation>
    </message>
    <message>
        <source>知らないオプションです</source>
        <translation>unbekannte Option</translation>
    </message>
    <message>
        <source>オプションの値がありません</source>
        <translation>Option ohne Wert</translation>
    </message>
    <message>
        <source>この画面では使えないオプションです</source>
        <translation>Option auf dieser Anzeige nicht unterstützt</translation>
    </message>
    <message>
        <source>Qt にないプラットフォームです</source>
        <translation>Qt kennt diese Plattform nicht</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>ボタン</source>
        <extracomment>What a screen reader calls the row of buttons in a message box.</extracomment>
        <translation>Schaltflächen</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%1)</source>
        <translation>E/A-Fehler (%1)</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <translation>Der gelesene Wert ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>効果音</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>剣上達したぞ！</source>
        <translation>Meine Schwertkunst hat sich verbessert!</translation>
    </message>
    <message>
        <source>またデータを保存できませんでした。
保存せずに終了すると、今回の修行の成果は失われます。終了しますか？</source>
        <translation>Das Speichern ist wieder fehlgeschlagen.
Wenn du ohne Speichern beendest, ist das Training dieser Sitzung verloren. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>kann %1 nicht speichern: %2</translation>
    </message>
    <message>
        <source>侍ダルケン</source>
        <translation>Samurai Darken</translation>
    </message>
    <message>
        <source>侍ダルケンはもう起動しています</source>
        <translation>Samurai Darken läuft bereits</translation>
    </message>
    <message>
        <source>%1 could not be loaded; what it held is kept in %2</source>
        <translation>%1 konnte nicht geladen werden; sein Inhalt ist in %2 aufbewahrt</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1: %2</source>
        <translation>kann keine Kopie von %1 aufbewahren: %2</translation>
    </message>
</context>
<context>
    <name>Milestones</name>
    <message>
        <source>名刀「風林火山」がパワーアップした！</source>
        <translation>Das berühmte Schwert Fūrinkazan wird stärker!</translation>
    </message>
    <message>
        <source>とお！！</source>
        <translation>Toh!!</translation>
    </message>
    <message>
        <source>やあ！！</source>
        <translation>Yah!!</translation>
    </message>
    <message>
        <source>えいやぁ！！</source>
        <translation>Eiyaah!!</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「心を無にせよ！」</source>
        <translation>Darken dachte an die Worte der Schwertmeisterin Lara:
„Leere deinen Geist!“</translation>
    </message>
    <message>
        <source>ダルケン「まだまだだ！！････こんなことでは、奴を倒せぬぞ！」</source>
        <translation>Darken: „Noch nicht genug!!&#xa0;... So kann ich ihn nicht besiegen!“</translation>
    </message>
    <message>
        <source>えいやあ！！カァァァ！</source>
        <translation>Eiyaa!! Kaaah!</translation>
    </message>
    <message>
        <source>ダルケン「許さぬ！許さぬ！！星恵姉様と、父の仇････許さぬぞ！弓矢狼！！」</source>
        <translation>Darken: „Unverzeihlich! Unverzeihlich!! Für Hoshie und Vater ... Nie vergebe ich dir, Yumiyarō!!“</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「復讐心と憎しみ、怒り、全ては曇りである。惑いを払え！」</source>
        <translation>Darken dachte an die Worte der Schwertmeisterin Lara:
„Rache, Hass, Zorn – all das trübt den Geist. Wirf den Zweifel ab!“</translation>
    </message>
    <message>
        <source>ダルケン「弓矢狼！！！俺はおまえを倒す！」</source>
        <translation>Darken: „Yumiyarō!!! Ich werde dich niederstrecken!“</translation>
    </message>
    <message>
        <source>ダルケン「ソードマスター・ラーラから譲り受けた名刀・風林火山よ！俺のいしずえとなれ！」</source>
        <translation>Darken: „Fūrinkazan, berühmtes Schwert aus Meisterin Laras Hand! Sei das Fundament meiner Stärke!“</translation>
    </message>
    <message>
        <source>負けられぬっ････</source>
        <translation>Ich darf nicht verlieren ...</translation>
    </message>
    <message>
        <source>はぁはぁ････</source>
        <translation>Hah ... hah ...</translation>
    </message>
    <message>
        <source>弓矢狼ならもっと強い！！</source>
        <translation>Yumiyarō ist noch stärker!!</translation>
    </message>
    <message>
        <source>えいやあとお！！</source>
        <translation>Eiyaa, toh!!</translation>
    </message>
    <message>
        <source>ダルケンは鬼になった。</source>
        <translation>Darken wurde zum Dämon.</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「剣に己を見よ」</source>
        <translation>Darken dachte an die Worte der Schwertmeisterin Lara:
„Erkenne dich im Schwert.“</translation>
    </message>
    <message>
        <source>なんのこれしき</source>
        <translation>Das ist doch gar nichts!</translation>
    </message>
    <message>
        <source>まだまだ、弓矢狼の矢を避け、あやつの首を掻っ切るまではっ</source>
        <translation>Noch lange nicht!
Erst wenn ich Yumiyarōs Pfeilen ausweiche und ihm den Kopf abschlage!</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「宇宙と一体となるのだ」</source>
        <translation>Darken dachte an die Worte der Schwertmeisterin Lara:
„Werde eins mit dem All.“</translation>
    </message>
    <message>
        <source>カアアアツッ</source>
        <translation>Kaaaatsu!</translation>
    </message>
    <message>
        <source>ダルケンは鬼神になった。</source>
        <translation>Darken wurde
zum Kriegsgott.</translation>
    </message>
    <message>
        <source>剣よ唸れ！！</source>
        <translation>Brülle, mein Schwert!!</translation>
    </message>
    <message>
        <source>てやああああああ！！！</source>
        <translation>Teyaaaaaaah!!!</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>歯を食いしばるダルケン</source>
        <translation>Darken, mit zusammengebissenen Zähnen</translation>
    </message>
    <message>
        <source>研ぎ澄まされた風林火山</source>
        <translation>Fūrinkazan, scharf geschliffen</translation>
    </message>
    <message>
        <source>風をまとう風林火山</source>
        <translation>Fūrinkazan, vom Wind umweht</translation>
    </message>
    <message>
        <source>息を切らすダルケン</source>
        <translation>Darken, außer Atem</translation>
    </message>
    <message>
        <source>林の葉をまとう風林火山</source>
        <translation>Fūrinkazan, von Waldlaub umrankt</translation>
    </message>
    <message>
        <source>炎を帯びた風林火山</source>
        <translation>Fūrinkazan, in Flammen</translation>
    </message>
    <message>
        <source>山の金色に輝く風林火山</source>
        <translation>Fūrinkazan, im Gold der Berge glühend</translation>
    </message>
    <message>
        <source>鬼となったダルケン</source>
        <translation>Darken, zum Dämon geworden</translation>
    </message>
    <message>
        <source>風・林・火・山を宿す風林火山</source>
        <translation>Fūrinkazan, Wind, Wald, Feuer und Berg in einem</translation>
    </message>
    <message>
        <source>雷鳴をまとう風林火山</source>
        <translation>Fūrinkazan, von Donner umhüllt</translation>
    </message>
    <message>
        <source>鬼神となったダルケン</source>
        <translation>Darken, ein Kriegsgott</translation>
    </message>
    <message>
        <source>斬られた的</source>
        <translation>Zielscheibe, zerschnitten</translation>
    </message>
    <message>
        <source>的</source>
        <translation>Zielscheibe</translation>
    </message>
    <message>
        <source>的（修行完了）</source>
        <translation>Zielscheibe (Stufe geschafft)</translation>
    </message>
    <message>
        <source>ダルケン</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>名刀・風林火山</source>
        <translation>Fūrinkazan, das berühmte Schwert</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>画面が見つかりません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</source>
        <translation>keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>画面が見つかりません (%1)</source>
        <extracomment>%1: what was tried, each as one of the texts below, joined by &quot;、&quot;.</extracomment>
        <translation>keine Anzeige gefunden (%1)</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins what was tried.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>X の画面 %1 に接続できません</source>
        <extracomment>%1: the X display, such as :0.</extracomment>
        <translation>keine Verbindung zur X-Anzeige %1</translation>
    </message>
    <message>
        <source>DISPLAY が設定されていないので X に接続できません</source>
        <translation>keine Verbindung zu X: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>Wayland のソケット %1 に接続できません</source>
        <extracomment>%1: the path of the Wayland socket.</extracomment>
        <translation>keine Verbindung zum Wayland-Socket %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR が設定されていないので Wayland のソケット %1 が見つかりません</source>
        <extracomment>%1: the name of the Wayland socket, such as wayland-0.</extracomment>
        <translation>Wayland-Socket %1 nicht gefunden: XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
    <message>
        <source>Qt に wayland プラットフォームがないので Wayland の画面 %1 を使えません</source>
        <extracomment>%1: the Wayland display, such as wayland-0.</extracomment>
        <translation>Wayland-Anzeige %1 nicht nutzbar: Qt hat keine wayland-Plattform</translation>
    </message>
</context>
<context>
    <name>StageRules</name>
    <message>
        <source>マウスを絵の上で斜めに振り下ろしましょう</source>
        <translation>Schlag schräg über das Bild nach unten</translation>
    </message>
    <message>
        <source>もう修行できません</source>
        <translation>Hier endet dein Training.</translation>
    </message>
    <message>
        <source>弓矢狼！！！ゆるさぬ！</source>
        <translation>Yumiyarō!!!
Das wirst du büßen!</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>侍ダルケン

本名：ダルケン・雷像
年齢：４８歳、男、人斬り
刀：名刀「風林火山」(後にベルタ・ゴウに受け継がれたという</source>
        <translation>Samurai Darken

Wahrer Name: Darken Raizō
Alter: 48, männlich, Meuchelmörder
Schwert: das berühmte Fūrinkazan (das später an Berta Gō übergegangen sein soll)</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（１ｐ）

幼少より名家の長男として育てられた雷像は、よく姉の星恵に叱られ、弱気な少年であった。そんな雷像が１０の時、お国の戦乱に紛れ、外交官だった父・雷縁の命を狙い人斬りが押し入った････</source>
        <translation>Die Herkunft des Samurai Darken (1)

Als ältester Sohn eines edlen Hauses erzogen, war Raizō ein zaghafter Junge, oft von seiner Schwester Hoshie gescholten. Als er zehn war, drang in den Kriegswirren ein Meuchelmörder ein, um seinen Vater Raien, einen Diplomaten, zu töten ...</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（２ｐ）

その人斬りの名は「弓矢狼」。たちすくむ雷像の目の前で優しかった父と姉は斬殺された。以来、雷像もまた人斬りの道を歩み出した。復讐を誓って。</source>
        <translation>Die Herkunft des Samurai Darken (2)

Der Meuchelmörder hieß Yumiyarō. Vor den Augen des erstarrten Jungen erschlug er Raizōs gütigen Vater und seine Schwester. Seither ging auch Raizō den Weg des Meuchelmörders – und schwor Rache.</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ

つくった人：%1／%2
つくった日：%3年%4月%5日
ｂｙ %1

e-mail:%6</source>
        <extracomment>%1 the team, %2 its maintainers, %3 %4 %5 the year, month and day of making, %6 the address to write to, %7 the day of making as 2026-12-19.</extracomment>
        <translation>Info

Erstellt von: %1 / %2
Erstellt am: %7

E-Mail: %6</translation>
    </message>
    <message>
        <source>侍ダルケンの修行 ｂｙ %1</source>
        <extracomment>%1 the team that made the game.</extracomment>
        <translation>Das Training des Samurai Darken, von %1</translation>
    </message>
    <message>
        <source>侍・ダルケンの修行！！</source>
        <translation>Das Training des Samurai Darken!!</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>説明１ｐ</source>
        <translation>Teil 1</translation>
    </message>
    <message>
        <source>説明２ｐ</source>
        <translation>Teil 2</translation>
    </message>
    <message>
        <source>侍・ダルケン</source>
        <translation>Der Samurai</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>修行する</source>
        <translation>Trainieren</translation>
    </message>
    <message>
        <source>完全初期化</source>
        <translation>Alles neu</translation>
    </message>
    <message>
        <source>ヒミツモード</source>
        <translation>Geheim</translation>
    </message>
    <message>
        <source>最大距離データも初期値に戻します。</source>
        <translation>Löscht auch die Höchstweite.</translation>
    </message>
    <message>
        <source>チャット・イン</source>
        <translation>Chat betreten</translation>
    </message>
    <message>
        <source>カードＳＨＯＰ</source>
        <translation>Kartenladen</translation>
    </message>
    <message>
        <source>スピーク</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>忘れる</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>チャット・アクセス</source>
        <translation>Chat-Zugang</translation>
    </message>
    <message>
        <source>はじめてする</source>
        <translation>Erstes Mal</translation>
    </message>
    <message>
        <source>初期化すると全てのデータが初期値に戻ります、よろしいですか？</source>
        <translation>Beim Zurücksetzen beginnt dein ganzes Training von vorn. Bist du sicher?</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>修行</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>旅に戻る</source>
        <translation>Weiterziehen</translation>
    </message>
    <message>
        <source>奥義・雷鳴剣</source>
        <translation>Geheimkunst:
Donnerschlag</translation>
    </message>
    <message>
        <source>もう一回</source>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>斬った数：%1／%2</source>
        <extracomment>What a screen reader says of the window: %1 the cuts made in this stage, %2 the cuts that complete it.</extracomment>
        <translation>Schnitte: %1 von %2</translation>
    </message>
    <message>
        <source>「%1」ボタンが出ました。</source>
        <extracomment>Said to a screen reader when the stage is complete: %1 the button that starts the next stage.</extracomment>
        <translation>Die Schaltfläche „%1“ ist erschienen.</translation>
    </message>
</context>
</TS>
