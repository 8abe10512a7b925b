<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: samurai-darken [オプション]
侍ダルケン: マウスを的の上で斜めに振り下ろして、剣の修行をするゲームです。

  -h, --help     この説明を表示して終了します
      --version  版を表示して終了します

Qt のオプション (-platform など) も使えます。
</source>
        <translation>用法：samurai-darken [选项]
武士达尔肯：一款用鼠标在靶子上斜向挥砍、修炼剑术的游戏。

  -h, --help     显示本说明并退出
      --version  显示版本并退出

也可以使用 Qt 的选项（-platform 等）。
</translation>
    </message>
    <message>
        <source>余分な引数です</source>
        <translation>多余的参数</translation>
    </message>
    <message>
        <source>知らないオプションです</source>
        <translation>未知选项</translation>
    </message>
    <message>
        <source>オプションの値がありません</source>
        <translation>选项缺少值</translation>
    </message>
    <message>
        <source>この画面では使えないオプションです</source>
        <translation>此显示环境不支持该选项</translation>
    </message>
    <message>
        <source>Qt にないプラットフォームです</source>
        <translation>Qt 不支持该平台</translation>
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
        <translation>确认</translation>
    </message>
    <message>
        <source>ボタン</source>
        <extracomment>What a screen reader calls the row of buttons in a message box.</extracomment>
        <translation>按钮</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <translation>文件访问被拒绝</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%1)</source>
        <translation>I/O 错误（%1）</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <translation>读取的值不是数字</translation>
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
        <translation>剑术精进了！</translation>
    </message>
    <message>
        <source>またデータを保存できませんでした。
保存せずに終了すると、今回の修行の成果は失われます。終了しますか？</source>
        <translation>数据再次保存失败。
如果不保存就退出，本次修行的成果将会丢失。确定退出吗？</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>侍ダルケン</source>
        <translation>武士达尔肯</translation>
    </message>
    <message>
        <source>侍ダルケンはもう起動しています</source>
        <translation>武士达尔肯已经在运行</translation>
    </message>
    <message>
        <source>%1 could not be loaded; what it held is kept in %2</source>
        <translation>无法加载 %1；其内容已保存在 %2</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1: %2</source>
        <translation>无法保存 %1 的副本：%2</translation>
    </message>
</context>
<context>
    <name>Milestones</name>
    <message>
        <source>名刀「風林火山」がパワーアップした！</source>
        <translation>名刀“风林火山”威力大增！</translation>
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
        <translation>达尔肯想起了剑圣拉拉的教诲：
“摒除杂念，心归于无！”</translation>
    </message>
    <message>
        <source>ダルケン「まだまだだ！！････こんなことでは、奴を倒せぬぞ！」</source>
        <translation>达尔肯：“还差得远！！……这样下去，根本打不倒那厮！”</translation>
    </message>
    <message>
        <source>えいやあ！！カァァァ！</source>
        <translation>嘿呀！！哈啊啊啊！</translation>
    </message>
    <message>
        <source>ダルケン「許さぬ！許さぬ！！星恵姉様と、父の仇････許さぬぞ！弓矢狼！！」</source>
        <translation>达尔肯：“不可饶恕！不可饶恕！！星惠姐姐与父亲之仇……绝不饶你！弓矢狼！！”</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「復讐心と憎しみ、怒り、全ては曇りである。惑いを払え！」</source>
        <translation>达尔肯想起了剑圣拉拉的教诲：
“复仇之心、憎恨与愤怒，皆是蒙蔽心灵的阴霾。拂去迷惘！”</translation>
    </message>
    <message>
        <source>ダルケン「弓矢狼！！！俺はおまえを倒す！」</source>
        <translation>达尔肯：“弓矢狼！！！我必将你斩于剑下！”</translation>
    </message>
    <message>
        <source>ダルケン「ソードマスター・ラーラから譲り受けた名刀・風林火山よ！俺のいしずえとなれ！」</source>
        <translation>达尔肯：“从剑圣拉拉手中接过的名刀·风林火山啊！成为我剑道的基石吧！”</translation>
    </message>
    <message>
        <source>負けられぬっ････</source>
        <translation>我不能输……</translation>
    </message>
    <message>
        <source>はぁはぁ････</source>
        <translation>呼……哈……</translation>
    </message>
    <message>
        <source>弓矢狼ならもっと強い！！</source>
        <translation>弓矢狼可比这强多了！！</translation>
    </message>
    <message>
        <source>えいやあとお！！</source>
        <translation>嘿呀，哈！！</translation>
    </message>
    <message>
        <source>ダルケンは鬼になった。</source>
        <translation>达尔肯化身为恶鬼。</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「剣に己を見よ」</source>
        <translation>达尔肯想起了剑圣拉拉的教诲：
“于剑中观己。”</translation>
    </message>
    <message>
        <source>なんのこれしき</source>
        <translation>区区这点苦，算得了什么！</translation>
    </message>
    <message>
        <source>まだまだ、弓矢狼の矢を避け、あやつの首を掻っ切るまではっ</source>
        <translation>还不够！不躲过弓矢狼的箭、斩下那厮的首级，决不罢休！</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「宇宙と一体となるのだ」</source>
        <translation>达尔肯想起了剑圣拉拉的教诲：
“与宇宙合而为一。”</translation>
    </message>
    <message>
        <source>カアアアツッ</source>
        <translation>喝啊啊啊——！</translation>
    </message>
    <message>
        <source>ダルケンは鬼神になった。</source>
        <translation>达尔肯化身为鬼神。</translation>
    </message>
    <message>
        <source>剣よ唸れ！！</source>
        <translation>剑啊，咆哮吧！！</translation>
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
        <translation>咬紧牙关的达尔肯</translation>
    </message>
    <message>
        <source>研ぎ澄まされた風林火山</source>
        <translation>锋芒毕露的风林火山</translation>
    </message>
    <message>
        <source>風をまとう風林火山</source>
        <translation>缠绕着疾风的风林火山</translation>
    </message>
    <message>
        <source>息を切らすダルケン</source>
        <translation>气喘吁吁的达尔肯</translation>
    </message>
    <message>
        <source>林の葉をまとう風林火山</source>
        <translation>缠绕着树叶的风林火山</translation>
    </message>
    <message>
        <source>炎を帯びた風林火山</source>
        <translation>燃着烈焰的风林火山</translation>
    </message>
    <message>
        <source>山の金色に輝く風林火山</source>
        <translation>闪耀着山之金光的风林火山</translation>
    </message>
    <message>
        <source>鬼となったダルケン</source>
        <translation>化身为恶鬼的达尔肯</translation>
    </message>
    <message>
        <source>風・林・火・山を宿す風林火山</source>
        <translation>集风、林、火、山于一身的风林火山</translation>
    </message>
    <message>
        <source>雷鳴をまとう風林火山</source>
        <translation>缠绕着雷电的风林火山</translation>
    </message>
    <message>
        <source>鬼神となったダルケン</source>
        <translation>化身为鬼神的达尔肯</translation>
    </message>
    <message>
        <source>斬られた的</source>
        <translation>被斩开的靶子</translation>
    </message>
    <message>
        <source>的</source>
        <translation>靶子</translation>
    </message>
    <message>
        <source>的（修行完了）</source>
        <translation>靶子（修行完成）</translation>
    </message>
    <message>
        <source>ダルケン</source>
        <translation>达尔肯</translation>
    </message>
    <message>
        <source>名刀・風林火山</source>
        <translation>名刀·风林火山</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>画面が見つかりません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</source>
        <translation>找不到显示器（DISPLAY 和 WAYLAND_DISPLAY 都没有设置）</translation>
    </message>
    <message>
        <source>画面が見つかりません (%1)</source>
        <extracomment>%1: what was tried, each as one of the texts below, joined by &quot;、&quot;.</extracomment>
        <translation>找不到显示器（%1）</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins what was tried.</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <source>X の画面 %1 に接続できません</source>
        <extracomment>%1: the X display, such as :0.</extracomment>
        <translation>无法连接到 X 显示器 %1</translation>
    </message>
    <message>
        <source>DISPLAY が設定されていないので X に接続できません</source>
        <translation>未设置 DISPLAY，无法连接到 X</translation>
    </message>
    <message>
        <source>Wayland のソケット %1 に接続できません</source>
        <extracomment>%1: the path of the Wayland socket.</extracomment>
        <translation>无法连接到 Wayland 套接字 %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR が設定されていないので Wayland のソケット %1 が見つかりません</source>
        <extracomment>%1: the name of the Wayland socket, such as wayland-0.</extracomment>
        <translation>未设置 XDG_RUNTIME_DIR，找不到 Wayland 套接字 %1</translation>
    </message>
    <message>
        <source>Qt に wayland プラットフォームがないので Wayland の画面 %1 を使えません</source>
        <extracomment>%1: the Wayland display, such as wayland-0.</extracomment>
        <translation>Qt 没有 wayland 平台，无法使用 Wayland 显示器 %1</translation>
    </message>
</context>
<context>
    <name>StageRules</name>
    <message>
        <source>マウスを絵の上で斜めに振り下ろしましょう</source>
        <translation>用鼠标在靶子上斜向下挥砍吧</translation>
    </message>
    <message>
        <source>もう修行できません</source>
        <translation>已经无法再修行了。</translation>
    </message>
    <message>
        <source>弓矢狼！！！ゆるさぬ！</source>
        <translation>弓矢狼！！！绝不饶你！</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>侍ダルケン

本名：ダルケン・雷像
年齢：４８歳、男、人斬り
刀：名刀「風林火山」(後にベルタ・ゴウに受け継がれたという</source>
        <translation>武士达尔肯

本名：达尔肯·雷像
年龄：48岁，男，人斩
刀：名刀“风林火山”（据说后来传给了贝尔塔·豪）</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（１ｐ）

幼少より名家の長男として育てられた雷像は、よく姉の星恵に叱られ、弱気な少年であった。そんな雷像が１０の時、お国の戦乱に紛れ、外交官だった父・雷縁の命を狙い人斬りが押し入った････</source>
        <translation>武士达尔肯的身世（1）

雷像身为名门长子，自幼常被姐姐星惠责骂，是个懦弱的少年。雷像十岁那年，一名人斩趁国中战乱闯入府中，要取其父——外交官雷缘的性命……</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（２ｐ）

その人斬りの名は「弓矢狼」。たちすくむ雷像の目の前で優しかった父と姉は斬殺された。以来、雷像もまた人斬りの道を歩み出した。復讐を誓って。</source>
        <translation>武士达尔肯的身世（2）

那人斩名叫“弓矢狼”。在吓得呆立不动的雷像眼前，慈祥的父亲与温柔的姐姐惨遭斩杀。自那以后，雷像也走上了人斩之路——誓要复仇。</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ

つくった人：%1／%2
つくった日：%3年%4月%5日
ｂｙ %1

e-mail:%6</source>
        <extracomment>%1 the team, %2 its maintainers, %3 %4 %5 the year, month and day of making, %6 the address to write to, %7 the day of making as 2026-12-19.</extracomment>
        <translation>关于

制作者：%1／%2
制作日期：%3年%4月%5日
邮箱：%6</translation>
    </message>
    <message>
        <source>侍ダルケンの修行 ｂｙ %1</source>
        <extracomment>%1 the team that made the game.</extracomment>
        <translation>武士达尔肯的修行 by %1</translation>
    </message>
    <message>
        <source>侍・ダルケンの修行！！</source>
        <translation>武士达尔肯的修行！！</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>重置</translation>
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
        <translation>武士达尔肯</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>修行する</source>
        <translation>开始修行</translation>
    </message>
    <message>
        <source>完全初期化</source>
        <translation>完全重置</translation>
    </message>
    <message>
        <source>ヒミツモード</source>
        <translation>秘密模式</translation>
    </message>
    <message>
        <source>最大距離データも初期値に戻します。</source>
        <translation>最远距离数据也一并重置。</translation>
    </message>
    <message>
        <source>チャット・イン</source>
        <translation>进入聊天</translation>
    </message>
    <message>
        <source>カードＳＨＯＰ</source>
        <translation>卡片商店</translation>
    </message>
    <message>
        <source>スピーク</source>
        <translation>说话</translation>
    </message>
    <message>
        <source>忘れる</source>
        <translation>忘记</translation>
    </message>
    <message>
        <source>チャット・アクセス</source>
        <translation>访问聊天</translation>
    </message>
    <message>
        <source>はじめてする</source>
        <translation>初次游玩</translation>
    </message>
    <message>
        <source>初期化すると全てのデータが初期値に戻ります、よろしいですか？</source>
        <translation>重置后所有数据都将恢复初始值，确定要重置吗？</translation>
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
        <translation>奥义·雷鸣剑</translation>
    </message>
    <message>
        <source>もう一回</source>
        <translation>再来一次</translation>
    </message>
    <message>
        <source>斬った数：%1／%2</source>
        <extracomment>What a screen reader says of the window: %1 the cuts made in this stage, %2 the cuts that complete it.</extracomment>
        <translation>已斩 %1 次，目标 %2 次</translation>
    </message>
    <message>
        <source>「%1」ボタンが出ました。</source>
        <extracomment>Said to a screen reader when the stage is complete: %1 the button that starts the next stage.</extracomment>
        <translation>出现了“%1”按钮。</translation>
    </message>
</context>
</TS>
