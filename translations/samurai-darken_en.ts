<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: samurai-darken [オプション]
侍ダルケン: マウスを的の上で斜めに振り下ろして、剣の修行をするゲームです。

  -h, --help     この説明を表示して終了します
      --version  版を表示して終了します

Qt のオプション (-platform など) も使えます。
</source>
        <translation>Usage: samurai-darken [options]
Samurai Darken: sword training; swing the mouse diagonally down the target.

  -h, --help     show this help and exit
      --version  show the version and exit

Qt&apos;s own options (such as -platform) work too.
</translation>
    </message>
    <message>
        <source>余分な引数です</source>
        <translation>extra argument</translation>
    </message>
    <message>
        <source>知らないオプションです</source>
        <translation>unknown option</translation>
    </message>
    <message>
        <source>オプションの値がありません</source>
        <translation>option needs a value</translation>
    </message>
    <message>
        <source>この画面では使えないオプションです</source>
        <translation>option not supported on this display</translation>
    </message>
    <message>
        <source>Qt にないプラットフォームです</source>
        <translation>Qt has no such platform</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>ボタン</source>
        <extracomment>What a screen reader calls the row of buttons in a message box.</extracomment>
        <translation>Buttons</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <translation>Access to the file was denied</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%1)</source>
        <translation>I/O error (%1)</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <translation>The value read is not a number</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>効果音</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>剣上達したぞ！</source>
        <translation>My swordsmanship has improved!</translation>
    </message>
    <message>
        <source>またデータを保存できませんでした。
保存せずに終了すると、今回の修行の成果は失われます。終了しますか？</source>
        <translation>Saving failed again.
If you quit without saving, this session&apos;s training will be lost. Quit anyway?</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>cannot save %1: %2</translation>
    </message>
    <message>
        <source>侍ダルケン</source>
        <translation>Samurai Darken</translation>
    </message>
    <message>
        <source>侍ダルケンはもう起動しています</source>
        <translation>Samurai Darken is already running</translation>
    </message>
    <message>
        <source>%1 could not be loaded; what it held is kept in %2</source>
        <translation>%1 could not be loaded; what it held is kept in %2</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1: %2</source>
        <translation>cannot keep a copy of %1: %2</translation>
    </message>
</context>
<context>
    <name>Milestones</name>
    <message>
        <source>名刀「風林火山」がパワーアップした！</source>
        <translation>The famed blade Fūrinkazan has grown stronger!</translation>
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
        <translation>Darken recalled the words of Swordmaster Lara:
“Empty your mind!”</translation>
    </message>
    <message>
        <source>ダルケン「まだまだだ！！････こんなことでは、奴を倒せぬぞ！」</source>
        <translation>Darken: “Still not enough!! ... I can&apos;t beat him like this!”</translation>
    </message>
    <message>
        <source>えいやあ！！カァァァ！</source>
        <translation>Eiyaa!! Kaaah!</translation>
    </message>
    <message>
        <source>ダルケン「許さぬ！許さぬ！！星恵姉様と、父の仇････許さぬぞ！弓矢狼！！」</source>
        <translation>Darken: “Unforgivable! Unforgivable!! For Sister Hoshie, for Father... I won&apos;t forgive you, Yumiyarō!!”</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「復讐心と憎しみ、怒り、全ては曇りである。惑いを払え！」</source>
        <translation>Darken recalled the words of Swordmaster Lara:
“Vengeance, hatred, anger: all of it clouds the mind. Cast off your doubt!”</translation>
    </message>
    <message>
        <source>ダルケン「弓矢狼！！！俺はおまえを倒す！」</source>
        <translation>Darken: “Yumiyarō!!! I will cut you down!”</translation>
    </message>
    <message>
        <source>ダルケン「ソードマスター・ラーラから譲り受けた名刀・風林火山よ！俺のいしずえとなれ！」</source>
        <translation>Darken: “Fūrinkazan, famed blade passed to me by Swordmaster Lara! Be the cornerstone of my strength!”</translation>
    </message>
    <message>
        <source>負けられぬっ････</source>
        <translation>I must not lose...</translation>
    </message>
    <message>
        <source>はぁはぁ････</source>
        <translation>Hah... hah...</translation>
    </message>
    <message>
        <source>弓矢狼ならもっと強い！！</source>
        <translation>Yumiyarō is stronger still!!</translation>
    </message>
    <message>
        <source>えいやあとお！！</source>
        <translation>Eiyaa, toh!!</translation>
    </message>
    <message>
        <source>ダルケンは鬼になった。</source>
        <translation>Darken became a demon.</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「剣に己を見よ」</source>
        <translation>Darken recalled the words of Swordmaster Lara:
“See yourself in the sword.”</translation>
    </message>
    <message>
        <source>なんのこれしき</source>
        <translation>Is that all?!</translation>
    </message>
    <message>
        <source>まだまだ、弓矢狼の矢を避け、あやつの首を掻っ切るまではっ</source>
        <translation>Not yet! Not till I dodge Yumiyarō&apos;s arrows and take his head!</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「宇宙と一体となるのだ」</source>
        <translation>Darken recalled the words of Swordmaster Lara:
“Be one with the universe.”</translation>
    </message>
    <message>
        <source>カアアアツッ</source>
        <translation>Kaaaatsu!</translation>
    </message>
    <message>
        <source>ダルケンは鬼神になった。</source>
        <translation>Darken became a god of war.</translation>
    </message>
    <message>
        <source>剣よ唸れ！！</source>
        <translation>Roar, my sword!!</translation>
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
        <translation>Darken, teeth gritted</translation>
    </message>
    <message>
        <source>研ぎ澄まされた風林火山</source>
        <translation>Fūrinkazan, honed bright</translation>
    </message>
    <message>
        <source>風をまとう風林火山</source>
        <translation>Fūrinkazan, wrapped in wind</translation>
    </message>
    <message>
        <source>息を切らすダルケン</source>
        <translation>Darken, out of breath</translation>
    </message>
    <message>
        <source>炎を帯びた風林火山</source>
        <translation>Fūrinkazan, aflame</translation>
    </message>
    <message>
        <source>鬼となったダルケン</source>
        <translation>Darken, turned demon</translation>
    </message>
    <message>
        <source>風・林・火・山を宿す風林火山</source>
        <translation>Fūrinkazan, wind, forest, fire and mountain in one</translation>
    </message>
    <message>
        <source>雷鳴をまとう風林火山</source>
        <translation>Fūrinkazan, wrapped in thunder</translation>
    </message>
    <message>
        <source>鬼神となったダルケン</source>
        <translation>Darken, a god of war</translation>
    </message>
    <message>
        <source>斬られた的</source>
        <translation>Target, cut</translation>
    </message>
    <message>
        <source>的</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>的（修行完了）</source>
        <translation>Target (stage complete)</translation>
    </message>
    <message>
        <source>ダルケン</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>名刀・風林火山</source>
        <translation>Fūrinkazan, the famed blade</translation>
    </message>
    <message>
        <source>林の葉をまとう風林火山</source>
        <translation>Fūrinkazan, wreathed in forest leaves</translation>
    </message>
    <message>
        <source>山の金色に輝く風林火山</source>
        <translation>Fūrinkazan, glowing mountain gold</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>画面が見つかりません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</source>
        <translation>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</translation>
    </message>
    <message>
        <source>画面が見つかりません (%1)</source>
        <extracomment>%1: what was tried, each as one of the texts below, joined by &quot;、&quot;.</extracomment>
        <translation>no display found (%1)</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins what was tried.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>X の画面 %1 に接続できません</source>
        <extracomment>%1: the X display, such as :0.</extracomment>
        <translation>cannot connect to X display %1</translation>
    </message>
    <message>
        <source>DISPLAY が設定されていないので X に接続できません</source>
        <translation>cannot connect to X: DISPLAY is not set</translation>
    </message>
    <message>
        <source>Wayland のソケット %1 に接続できません</source>
        <extracomment>%1: the path of the Wayland socket.</extracomment>
        <translation>cannot connect to Wayland socket %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR が設定されていないので Wayland のソケット %1 が見つかりません</source>
        <extracomment>%1: the name of the Wayland socket, such as wayland-0.</extracomment>
        <translation>cannot find Wayland socket %1: XDG_RUNTIME_DIR is not set</translation>
    </message>
    <message>
        <source>Qt に wayland プラットフォームがないので Wayland の画面 %1 を使えません</source>
        <extracomment>%1: the Wayland display, such as wayland-0.</extracomment>
        <translation>cannot use Wayland display %1: Qt has no wayland platform</translation>
    </message>
</context>
<context>
    <name>StageRules</name>
    <message>
        <source>マウスを絵の上で斜めに振り下ろしましょう</source>
        <translation>Slash diagonally down across the target</translation>
    </message>
    <message>
        <source>もう修行できません</source>
        <translation>You can train no more.</translation>
    </message>
    <message>
        <source>弓矢狼！！！ゆるさぬ！</source>
        <translation>Yumiyarō!!! You will pay!</translation>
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

True name: Darken Raizō
Age: 48, male, manslayer
Blade: the famed Fūrinkazan (said to have later passed to Berta Gō)</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（１ｐ）

幼少より名家の長男として育てられた雷像は、よく姉の星恵に叱られ、弱気な少年であった。そんな雷像が１０の時、お国の戦乱に紛れ、外交官だった父・雷縁の命を狙い人斬りが押し入った････</source>
        <translation>The Origins of Samurai Darken (1)

Raised as the eldest son of a noble house, Raizō was a timid boy, often scolded by his sister Hoshie. When he was ten, amid the wars of the land, a manslayer broke in to take the life of his father Raien, a diplomat...</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（２ｐ）

その人斬りの名は「弓矢狼」。たちすくむ雷像の目の前で優しかった父と姉は斬殺された。以来、雷像もまた人斬りの道を歩み出した。復讐を誓って。</source>
        <translation>The Origins of Samurai Darken (2)

The manslayer&apos;s name was Yumiyarō. Before the eyes of the boy, rooted to the spot, he cut down Raizō&apos;s gentle father and sister. From then on Raizō, too, walked the manslayer&apos;s road, vowing revenge.</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ

つくった人：%1／%2
つくった日：%3年%4月%5日
ｂｙ %1

e-mail:%6</source>
        <extracomment>%1 the team, %2 its maintainers, %3 %4 %5 the year, month and day of making, %6 the address to write to, %7 the day of making as 2026-12-19.</extracomment>
        <translation>About

Made by: %1 / %2
Made on: %7

e-mail: %6</translation>
    </message>
    <message>
        <source>侍ダルケンの修行 ｂｙ %1</source>
        <extracomment>%1 the team that made the game.</extracomment>
        <translation>The Training of Samurai Darken by %1</translation>
    </message>
    <message>
        <source>侍・ダルケンの修行！！</source>
        <translation>The Training of Samurai Darken!!</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>説明１ｐ</source>
        <translation>Tale 1</translation>
    </message>
    <message>
        <source>説明２ｐ</source>
        <translation>Tale 2</translation>
    </message>
    <message>
        <source>侍・ダルケン</source>
        <translation>The Samurai</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ</source>
        <translation>About</translation>
    </message>
    <message>
        <source>修行する</source>
        <translation>Train</translation>
    </message>
    <message>
        <source>完全初期化</source>
        <translation>Full Reset</translation>
    </message>
    <message>
        <source>ヒミツモード</source>
        <translation>Secrets</translation>
    </message>
    <message>
        <source>最大距離データも初期値に戻します。</source>
        <translation>Also resets the longest distance.</translation>
    </message>
    <message>
        <source>チャット・イン</source>
        <translation>Join Chat</translation>
    </message>
    <message>
        <source>カードＳＨＯＰ</source>
        <translation>Card Shop</translation>
    </message>
    <message>
        <source>スピーク</source>
        <translation>Speak</translation>
    </message>
    <message>
        <source>忘れる</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>チャット・アクセス</source>
        <translation>Chat Access</translation>
    </message>
    <message>
        <source>はじめてする</source>
        <translation>First Time</translation>
    </message>
    <message>
        <source>初期化すると全てのデータが初期値に戻ります、よろしいですか？</source>
        <translation>A reset takes all your training back to the start. Are you sure?</translation>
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
        <translation>Journey On</translation>
    </message>
    <message>
        <source>奥義・雷鳴剣</source>
        <translation>Secret Art: Thunderclap</translation>
    </message>
    <message>
        <source>もう一回</source>
        <translation>Once More</translation>
    </message>
    <message>
        <source>斬った数：%1／%2</source>
        <extracomment>What a screen reader says of the window: %1 the cuts made in this stage, %2 the cuts that complete it.</extracomment>
        <translation>Cuts: %1 of %2</translation>
    </message>
    <message>
        <source>「%1」ボタンが出ました。</source>
        <extracomment>Said to a screen reader when the stage is complete: %1 the button that starts the next stage.</extracomment>
        <translation>The “%1” button has appeared.</translation>
    </message>
</context>
</TS>
