<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: samurai-darken [オプション]
侍ダルケン: マウスを的の上で斜めに振り下ろして、剣の修行をするゲームです。

  -h, --help     この説明を表示して終了します
      --version  版を表示して終了します

Qt のオプション (-platform など) も使えます。
</source>
        <translation>用法：samurai-darken [選項]
武士達爾肯：一款用滑鼠在標靶上斜向揮砍、修練劍術的遊戲。

  -h, --help     顯示本說明並結束
      --version  顯示版本並結束

也可以使用 Qt 的選項（-platform 等）。
</translation>
    </message>
    <message>
        <source>余分な引数です</source>
        <translation>多餘的參數</translation>
    </message>
    <message>
        <source>知らないオプションです</source>
        <translation>未知的選項</translation>
    </message>
    <message>
        <source>オプションの値がありません</source>
        <translation>選項缺少值</translation>
    </message>
    <message>
        <source>この画面では使えないオプションです</source>
        <translation>此顯示環境不支援該選項</translation>
    </message>
    <message>
        <source>Qt にないプラットフォームです</source>
        <translation>Qt 不支援該平台</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>ボタン</source>
        <extracomment>What a screen reader calls the row of buttons in a message box.</extracomment>
        <translation>按鈕</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <translation>檔案名稱無效</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <translation>開啟的檔案過多</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <translation>檔案存取遭拒</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%1)</source>
        <translation>I/O 錯誤（%1）</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <translation>讀取的值不是數字</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>効果音</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>剣上達したぞ！</source>
        <translation>劍術精進了！</translation>
    </message>
    <message>
        <source>またデータを保存できませんでした。
保存せずに終了すると、今回の修行の成果は失われます。終了しますか？</source>
        <translation>資料再次儲存失敗。
若不儲存就結束，這次修行的成果將會遺失。確定要結束嗎？</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>無法儲存 %1：%2</translation>
    </message>
    <message>
        <source>侍ダルケン</source>
        <translation>武士達爾肯</translation>
    </message>
    <message>
        <source>侍ダルケンはもう起動しています</source>
        <translation>武士達爾肯已經在執行中</translation>
    </message>
    <message>
        <source>%1 could not be loaded; what it held is kept in %2</source>
        <translation>無法載入 %1；其內容已保存在 %2</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1: %2</source>
        <translation>無法保存 %1 的副本：%2</translation>
    </message>
</context>
<context>
    <name>Milestones</name>
    <message>
        <source>名刀「風林火山」がパワーアップした！</source>
        <translation>名刀「風林火山」威力大增！</translation>
    </message>
    <message>
        <source>とお！！</source>
        <translation>哈！！</translation>
    </message>
    <message>
        <source>やあ！！</source>
        <translation>呀！！</translation>
    </message>
    <message>
        <source>えいやぁ！！</source>
        <translation>嘿呀！！</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「心を無にせよ！」</source>
        <translation>達爾肯想起了劍聖拉拉的教誨：
「摒除雜念，心歸於無！」</translation>
    </message>
    <message>
        <source>ダルケン「まだまだだ！！････こんなことでは、奴を倒せぬぞ！」</source>
        <translation>達爾肯：「還差得遠！！……這樣下去，根本打不倒那廝！」</translation>
    </message>
    <message>
        <source>えいやあ！！カァァァ！</source>
        <translation>嘿呀！！哈啊啊啊！</translation>
    </message>
    <message>
        <source>ダルケン「許さぬ！許さぬ！！星恵姉様と、父の仇････許さぬぞ！弓矢狼！！」</source>
        <translation>達爾肯：「不可饒恕！不可饒恕！！星惠姊姊與父親之仇……絕不饒你！弓矢狼！！」</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「復讐心と憎しみ、怒り、全ては曇りである。惑いを払え！」</source>
        <translation>達爾肯想起了劍聖拉拉的教誨：
「復仇之心、憎恨與憤怒，皆是蒙蔽心靈的陰霾。拂去迷惘！」</translation>
    </message>
    <message>
        <source>ダルケン「弓矢狼！！！俺はおまえを倒す！」</source>
        <translation>達爾肯：「弓矢狼！！！我必將你斬於劍下！」</translation>
    </message>
    <message>
        <source>ダルケン「ソードマスター・ラーラから譲り受けた名刀・風林火山よ！俺のいしずえとなれ！」</source>
        <translation>達爾肯：「從劍聖拉拉手中接過的名刀‧風林火山啊！成為我劍道的基石吧！」</translation>
    </message>
    <message>
        <source>負けられぬっ････</source>
        <translation>我不能輸……</translation>
    </message>
    <message>
        <source>はぁはぁ････</source>
        <translation>呼……哈……</translation>
    </message>
    <message>
        <source>弓矢狼ならもっと強い！！</source>
        <translation>弓矢狼可比這強多了！！</translation>
    </message>
    <message>
        <source>えいやあとお！！</source>
        <translation>嘿呀，哈！！</translation>
    </message>
    <message>
        <source>ダルケンは鬼になった。</source>
        <translation>達爾肯化身為惡鬼。</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「剣に己を見よ」</source>
        <translation>達爾肯想起了劍聖拉拉的教誨：
「於劍中觀己。」</translation>
    </message>
    <message>
        <source>なんのこれしき</source>
        <translation>區區這點苦，算得了什麼！</translation>
    </message>
    <message>
        <source>まだまだ、弓矢狼の矢を避け、あやつの首を掻っ切るまではっ</source>
        <translation>還不夠！不躲過弓矢狼的箭、斬下那廝的首級，絕不罷休！</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「宇宙と一体となるのだ」</source>
        <translation>達爾肯想起了劍聖拉拉的教誨：
「與宇宙合而為一。」</translation>
    </message>
    <message>
        <source>カアアアツッ</source>
        <translation>喝啊啊啊——！</translation>
    </message>
    <message>
        <source>ダルケンは鬼神になった。</source>
        <translation>達爾肯化身為鬼神。</translation>
    </message>
    <message>
        <source>剣よ唸れ！！</source>
        <translation>劍啊，咆哮吧！！</translation>
    </message>
    <message>
        <source>てやああああああ！！！</source>
        <translation>嘿呀啊啊啊啊啊！！！</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>歯を食いしばるダルケン</source>
        <translation>咬緊牙關的達爾肯</translation>
    </message>
    <message>
        <source>研ぎ澄まされた風林火山</source>
        <translation>鋒芒畢露的風林火山</translation>
    </message>
    <message>
        <source>風をまとう風林火山</source>
        <translation>纏繞著疾風的風林火山</translation>
    </message>
    <message>
        <source>息を切らすダルケン</source>
        <translation>氣喘吁吁的達爾肯</translation>
    </message>
    <message>
        <source>林の葉をまとう風林火山</source>
        <translation>纏繞著樹葉的風林火山</translation>
    </message>
    <message>
        <source>炎を帯びた風林火山</source>
        <translation>燃著烈焰的風林火山</translation>
    </message>
    <message>
        <source>山の金色に輝く風林火山</source>
        <translation>閃耀著山之金光的風林火山</translation>
    </message>
    <message>
        <source>鬼となったダルケン</source>
        <translation>化身為惡鬼的達爾肯</translation>
    </message>
    <message>
        <source>風・林・火・山を宿す風林火山</source>
        <translation>集風、林、火、山於一身的風林火山</translation>
    </message>
    <message>
        <source>雷鳴をまとう風林火山</source>
        <translation>纏繞著雷電的風林火山</translation>
    </message>
    <message>
        <source>鬼神となったダルケン</source>
        <translation>化身為鬼神的達爾肯</translation>
    </message>
    <message>
        <source>斬られた的</source>
        <translation>被斬開的標靶</translation>
    </message>
    <message>
        <source>的</source>
        <translation>標靶</translation>
    </message>
    <message>
        <source>的（修行完了）</source>
        <translation>標靶（修行完成）</translation>
    </message>
    <message>
        <source>ダルケン</source>
        <translation>達爾肯</translation>
    </message>
    <message>
        <source>名刀・風林火山</source>
        <translation>名刀‧風林火山</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>画面が見つかりません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</source>
        <translation>找不到顯示器（DISPLAY 和 WAYLAND_DISPLAY 都沒有設定）</translation>
    </message>
    <message>
        <source>画面が見つかりません (%1)</source>
        <extracomment>%1: what was tried, each as one of the texts below, joined by &quot;、&quot;.</extracomment>
        <translation>找不到顯示器（%1）</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins what was tried.</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <source>X の画面 %1 に接続できません</source>
        <extracomment>%1: the X display, such as :0.</extracomment>
        <translation>無法連線到 X 顯示器 %1</translation>
    </message>
    <message>
        <source>DISPLAY が設定されていないので X に接続できません</source>
        <translation>未設定 DISPLAY，無法連線到 X</translation>
    </message>
    <message>
        <source>Wayland のソケット %1 に接続できません</source>
        <extracomment>%1: the path of the Wayland socket.</extracomment>
        <translation>無法連線到 Wayland 通訊端 %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR が設定されていないので Wayland のソケット %1 が見つかりません</source>
        <extracomment>%1: the name of the Wayland socket, such as wayland-0.</extracomment>
        <translation>未設定 XDG_RUNTIME_DIR，找不到 Wayland 通訊端 %1</translation>
    </message>
    <message>
        <source>Qt に wayland プラットフォームがないので Wayland の画面 %1 を使えません</source>
        <extracomment>%1: the Wayland display, such as wayland-0.</extracomment>
        <translation>Qt 沒有 wayland 平台，無法使用 Wayland 顯示器 %1</translation>
    </message>
</context>
<context>
    <name>StageRules</name>
    <message>
        <source>マウスを絵の上で斜めに振り下ろしましょう</source>
        <translation>用滑鼠在標靶上斜向下揮砍吧</translation>
    </message>
    <message>
        <source>もう修行できません</source>
        <translation>已經無法再修行了。</translation>
    </message>
    <message>
        <source>弓矢狼！！！ゆるさぬ！</source>
        <translation>弓矢狼！！！絕不饒你！</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>侍ダルケン

本名：ダルケン・雷像
年齢：４８歳、男、人斬り
刀：名刀「風林火山」(後にベルタ・ゴウに受け継がれたという</source>
        <translation>武士達爾肯

本名：達爾肯‧雷像
年齡：48歲，男，人斬
刀：名刀「風林火山」（據說後來傳給了貝爾塔‧豪）</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（１ｐ）

幼少より名家の長男として育てられた雷像は、よく姉の星恵に叱られ、弱気な少年であった。そんな雷像が１０の時、お国の戦乱に紛れ、外交官だった父・雷縁の命を狙い人斬りが押し入った････</source>
        <translation>武士達爾肯的身世（1）

雷像身為名門長子，自幼常被姊姊星惠責罵，是個懦弱的少年。雷像十歲那年，一名人斬趁國中戰亂闖入府中，欲取其父——外交官雷緣的性命……</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（２ｐ）

その人斬りの名は「弓矢狼」。たちすくむ雷像の目の前で優しかった父と姉は斬殺された。以来、雷像もまた人斬りの道を歩み出した。復讐を誓って。</source>
        <translation>武士達爾肯的身世（2）

那人斬名叫「弓矢狼」。在嚇得呆立不動的雷像眼前，慈祥的父親與溫柔的姊姊慘遭斬殺。自那以後，雷像也走上了人斬之路——誓言復仇。</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ

つくった人：%1／%2
つくった日：%3年%4月%5日
ｂｙ %1

e-mail:%6</source>
        <extracomment>%1 the team, %2 its maintainers, %3 %4 %5 the year, month and day of making, %6 the address to write to, %7 the day of making as 2026-12-19.</extracomment>
        <translation>關於

製作者：%1／%2
製作日期：%3年%4月%5日
電子郵件：%6</translation>
    </message>
    <message>
        <source>侍ダルケンの修行 ｂｙ %1</source>
        <extracomment>%1 the team that made the game.</extracomment>
        <translation>武士達爾肯的修行 by %1</translation>
    </message>
    <message>
        <source>侍・ダルケンの修行！！</source>
        <translation>武士達爾肯的修行！！</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>説明１ｐ</source>
        <translation>故事1</translation>
    </message>
    <message>
        <source>説明２ｐ</source>
        <translation>故事2</translation>
    </message>
    <message>
        <source>侍・ダルケン</source>
        <translation>武士達爾肯</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>修行する</source>
        <translation>開始修行</translation>
    </message>
    <message>
        <source>完全初期化</source>
        <translation>完全重設</translation>
    </message>
    <message>
        <source>ヒミツモード</source>
        <translation>秘密模式</translation>
    </message>
    <message>
        <source>最大距離データも初期値に戻します。</source>
        <translation>最遠距離資料也一併重設。</translation>
    </message>
    <message>
        <source>チャット・イン</source>
        <translation>進入聊天</translation>
    </message>
    <message>
        <source>カードＳＨＯＰ</source>
        <translation>卡片商店</translation>
    </message>
    <message>
        <source>スピーク</source>
        <translation>說話</translation>
    </message>
    <message>
        <source>忘れる</source>
        <translation>忘記</translation>
    </message>
    <message>
        <source>チャット・アクセス</source>
        <translation>存取聊天</translation>
    </message>
    <message>
        <source>はじめてする</source>
        <translation>初次遊玩</translation>
    </message>
    <message>
        <source>初期化すると全てのデータが初期値に戻ります、よろしいですか？</source>
        <translation>重設後所有資料都將恢復初始值，確定要重設嗎？</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>修行</source>
        <translation>修行</translation>
    </message>
    <message>
        <source>旅に戻る</source>
        <translation>重返旅途</translation>
    </message>
    <message>
        <source>奥義・雷鳴剣</source>
        <translation>奧義‧雷鳴劍</translation>
    </message>
    <message>
        <source>もう一回</source>
        <translation>再來一次</translation>
    </message>
    <message>
        <source>斬った数：%1／%2</source>
        <extracomment>What a screen reader says of the window: %1 the cuts made in this stage, %2 the cuts that complete it.</extracomment>
        <translation>已斬 %1 次，目標 %2 次</translation>
    </message>
    <message>
        <source>「%1」ボタンが出ました。</source>
        <extracomment>Said to a screen reader when the stage is complete: %1 the button that starts the next stage.</extracomment>
        <translation>出現了「%1」按鈕。</translation>
    </message>
</context>
</TS>
