<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: samurai-darken [オプション]
侍ダルケン: マウスを的の上で斜めに振り下ろして、剣の修行をするゲームです。

  -h, --help     この説明を表示して終了します
      --version  版を表示して終了します

Qt のオプション (-platform など) も使えます。
</source>
        <translation>사용법: samurai-darken [옵션]
사무라이 다르켄: 과녁 위에서 마우스를 비스듬히 내리그어 검술을 수련하는 게임.

  -h, --help     이 설명을 보여 주고 끝냅니다
      --version  버전을 보여 주고 끝냅니다

Qt의 옵션(-platform 등)도 쓸 수 있습니다.
</translation>
    </message>
    <message>
        <source>余分な引数です</source>
        <translation>필요 없는 인수입니다</translation>
    </message>
    <message>
        <source>知らないオプションです</source>
        <translation>알 수 없는 옵션입니다</translation>
    </message>
    <message>
        <source>オプションの値がありません</source>
        <translation>옵션에 값이 없습니다</translation>
    </message>
    <message>
        <source>この画面では使えないオプションです</source>
        <translation>이 화면에서는 쓸 수 없는 옵션입니다</translation>
    </message>
    <message>
        <source>Qt にないプラットフォームです</source>
        <translation>Qt에 없는 플랫폼입니다</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>ボタン</source>
        <extracomment>What a screen reader calls the row of buttons in a message box.</extracomment>
        <translation>버튼</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <translation>파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <translation>잘못된 파일 이름입니다</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <translation>파일 접근이 거부되었습니다</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%1)</source>
        <translation>I/O 오류(%1)</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <translation>읽은 값이 숫자가 아닙니다</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>効果音</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>剣上達したぞ！</source>
        <translation>검술이 늘었다!</translation>
    </message>
    <message>
        <source>またデータを保存できませんでした。
保存せずに終了すると、今回の修行の成果は失われます。終了しますか？</source>
        <translation>또 데이터를 저장하지 못했습니다.
저장하지 않고 끝내면 이번 수련의 성과는 사라집니다. 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>%1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>侍ダルケン</source>
        <translation>사무라이 다르켄</translation>
    </message>
    <message>
        <source>侍ダルケンはもう起動しています</source>
        <translation>사무라이 다르켄이 이미 실행 중입니다</translation>
    </message>
    <message>
        <source>%1 could not be loaded; what it held is kept in %2</source>
        <translation>%1을(를) 불러올 수 없습니다. 그 내용은 %2에 보관되어 있습니다</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1: %2</source>
        <translation>%1의 사본을 보관할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Milestones</name>
    <message>
        <source>名刀「風林火山」がパワーアップした！</source>
        <translation>명검 “풍림화산”이 강해졌다!</translation>
    </message>
    <message>
        <source>とお！！</source>
        <translation>타앗!!</translation>
    </message>
    <message>
        <source>やあ！！</source>
        <translation>야아!!</translation>
    </message>
    <message>
        <source>えいやぁ！！</source>
        <translation>에이야아!!</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「心を無にせよ！」</source>
        <translation>다르켄은 소드마스터 라라의 말을 떠올렸다.
“마음을 비워라!”</translation>
    </message>
    <message>
        <source>ダルケン「まだまだだ！！････こんなことでは、奴を倒せぬぞ！」</source>
        <translation>다르켄: “아직 멀었다!! ...이래서는 놈을 못 쓰러뜨린다!”</translation>
    </message>
    <message>
        <source>えいやあ！！カァァァ！</source>
        <translation>에이야아!! 카아아아!</translation>
    </message>
    <message>
        <source>ダルケン「許さぬ！許さぬ！！星恵姉様と、父の仇････許さぬぞ！弓矢狼！！」</source>
        <translation>다르켄: “용서 못 한다! 용서 못 한다!! 호시에 누님과 아버지의 원수... 용서 않겠다, 유미야로!!”</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「復讐心と憎しみ、怒り、全ては曇りである。惑いを払え！」</source>
        <translation>다르켄은 소드마스터 라라의 말을 떠올렸다.
“복수심, 증오, 분노는 모두 마음을 흐린다. 미혹을 떨쳐라!”</translation>
    </message>
    <message>
        <source>ダルケン「弓矢狼！！！俺はおまえを倒す！」</source>
        <translation>다르켄: “유미야로!!!
네놈은 내가 쓰러뜨린다!”</translation>
    </message>
    <message>
        <source>ダルケン「ソードマスター・ラーラから譲り受けた名刀・風林火山よ！俺のいしずえとなれ！」</source>
        <translation>다르켄: “소드마스터 라라에게 물려받은 명검 풍림화산이여! 나의 초석이 되어라!”</translation>
    </message>
    <message>
        <source>負けられぬっ････</source>
        <translation>질 수 없다...</translation>
    </message>
    <message>
        <source>はぁはぁ････</source>
        <translation>헉헉...</translation>
    </message>
    <message>
        <source>弓矢狼ならもっと強い！！</source>
        <translation>유미야로는 이보다 더 강하다!!</translation>
    </message>
    <message>
        <source>えいやあとお！！</source>
        <translation>에이야아, 타앗!!</translation>
    </message>
    <message>
        <source>ダルケンは鬼になった。</source>
        <translation>다르켄은 악귀가 되었다.</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「剣に己を見よ」</source>
        <translation>다르켄은 소드마스터 라라의 말을 떠올렸다.
“검에 비친 자신을 보아라.”</translation>
    </message>
    <message>
        <source>なんのこれしき</source>
        <translation>이 정도쯤이야!</translation>
    </message>
    <message>
        <source>まだまだ、弓矢狼の矢を避け、あやつの首を掻っ切るまではっ</source>
        <translation>아직 멀었다! 유미야로의 화살을 피하고 놈의 목을 벨 때까지는!</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「宇宙と一体となるのだ」</source>
        <translation>다르켄은 소드마스터 라라의 말을 떠올렸다.
“우주와 하나가 되어라.”</translation>
    </message>
    <message>
        <source>カアアアツッ</source>
        <translation>카아아앗!</translation>
    </message>
    <message>
        <source>ダルケンは鬼神になった。</source>
        <translation>다르켄은 투신이 되었다.</translation>
    </message>
    <message>
        <source>剣よ唸れ！！</source>
        <translation>검이여, 울부짖어라!!</translation>
    </message>
    <message>
        <source>てやああああああ！！！</source>
        <translation>테야아아아아아!!!</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>歯を食いしばるダルケン</source>
        <translation>이를 악문 다르켄</translation>
    </message>
    <message>
        <source>研ぎ澄まされた風林火山</source>
        <translation>예리하게 벼려진 풍림화산</translation>
    </message>
    <message>
        <source>風をまとう風林火山</source>
        <translation>바람을 두른 풍림화산</translation>
    </message>
    <message>
        <source>息を切らすダルケン</source>
        <translation>숨을 헐떡이는 다르켄</translation>
    </message>
    <message>
        <source>林の葉をまとう風林火山</source>
        <translation>나뭇잎을 두른 풍림화산</translation>
    </message>
    <message>
        <source>炎を帯びた風林火山</source>
        <translation>불꽃을 두른 풍림화산</translation>
    </message>
    <message>
        <source>山の金色に輝く風林火山</source>
        <translation>산의 금빛으로 빛나는 풍림화산</translation>
    </message>
    <message>
        <source>鬼となったダルケン</source>
        <translation>악귀가 된 다르켄</translation>
    </message>
    <message>
        <source>風・林・火・山を宿す風林火山</source>
        <translation>바람, 숲, 불, 산을 모두 품은 풍림화산</translation>
    </message>
    <message>
        <source>雷鳴をまとう風林火山</source>
        <translation>천둥을 두른 풍림화산</translation>
    </message>
    <message>
        <source>鬼神となったダルケン</source>
        <translation>투신이 된 다르켄</translation>
    </message>
    <message>
        <source>斬られた的</source>
        <translation>베인 과녁</translation>
    </message>
    <message>
        <source>的</source>
        <translation>과녁</translation>
    </message>
    <message>
        <source>的（修行完了）</source>
        <translation>과녁(수련 완료)</translation>
    </message>
    <message>
        <source>ダルケン</source>
        <translation>다르켄</translation>
    </message>
    <message>
        <source>名刀・風林火山</source>
        <translation>명검 풍림화산</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>画面が見つかりません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</source>
        <translation>화면을 찾을 수 없습니다(DISPLAY도 WAYLAND_DISPLAY도 설정되어 있지 않습니다)</translation>
    </message>
    <message>
        <source>画面が見つかりません (%1)</source>
        <extracomment>%1: what was tried, each as one of the texts below, joined by &quot;、&quot;.</extracomment>
        <translation>화면을 찾을 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins what was tried.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>X の画面 %1 に接続できません</source>
        <extracomment>%1: the X display, such as :0.</extracomment>
        <translation>X 화면 %1에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>DISPLAY が設定されていないので X に接続できません</source>
        <translation>DISPLAY가 설정되어 있지 않아 X에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Wayland のソケット %1 に接続できません</source>
        <extracomment>%1: the path of the Wayland socket.</extracomment>
        <translation>Wayland 소켓 %1에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR が設定されていないので Wayland のソケット %1 が見つかりません</source>
        <extracomment>%1: the name of the Wayland socket, such as wayland-0.</extracomment>
        <translation>XDG_RUNTIME_DIR이 설정되어 있지 않아 Wayland 소켓 %1을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Qt に wayland プラットフォームがないので Wayland の画面 %1 を使えません</source>
        <extracomment>%1: the Wayland display, such as wayland-0.</extracomment>
        <translation>Qt에 wayland 플랫폼이 없어 Wayland 화면 %1을 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>StageRules</name>
    <message>
        <source>マウスを絵の上で斜めに振り下ろしましょう</source>
        <translation>과녁을 비스듬히 내리그으세요</translation>
    </message>
    <message>
        <source>もう修行できません</source>
        <translation>더는 수련할 수 없습니다.</translation>
    </message>
    <message>
        <source>弓矢狼！！！ゆるさぬ！</source>
        <translation>유미야로!!! 용서 못 한다!</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>侍ダルケン

本名：ダルケン・雷像
年齢：４８歳、男、人斬り
刀：名刀「風林火山」(後にベルタ・ゴウに受け継がれたという</source>
        <translation>사무라이 다르켄

본명: 다르켄 라이조
나이: 48세, 남성, 자객
칼: 명검 “풍림화산”(훗날 베르타 고에게 전해졌다고 한다)</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（１ｐ）

幼少より名家の長男として育てられた雷像は、よく姉の星恵に叱られ、弱気な少年であった。そんな雷像が１０の時、お国の戦乱に紛れ、外交官だった父・雷縁の命を狙い人斬りが押し入った････</source>
        <translation>사무라이 다르켄의 내력(1)

명문가의 장남으로 자란 라이조는 누나 호시에에게 자주 꾸중을 듣는 소심한 소년이었다. 그런 라이조가 열 살 때, 나라의 전란을 틈타 외교관이던 아버지 라이엔의 목숨을 노리고 자객이 쳐들어왔다...</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（２ｐ）

その人斬りの名は「弓矢狼」。たちすくむ雷像の目の前で優しかった父と姉は斬殺された。以来、雷像もまた人斬りの道を歩み出した。復讐を誓って。</source>
        <translation>사무라이 다르켄의 내력(2)

그 자객의 이름은 “유미야로”. 그 자리에 얼어붙은 라이조의 눈앞에서 다정했던 아버지와 누나가 베여 죽었다. 그 뒤로 라이조 또한 복수를 맹세하며 자객의 길을 걷기 시작했다.</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ

つくった人：%1／%2
つくった日：%3年%4月%5日
ｂｙ %1

e-mail:%6</source>
        <extracomment>%1 the team, %2 its maintainers, %3 %4 %5 the year, month and day of making, %6 the address to write to, %7 the day of making as 2026-12-19.</extracomment>
        <translation>정보

만든 사람: %1 / %2
만든 날: %3년 %4월 %5일
이메일: %6</translation>
    </message>
    <message>
        <source>侍ダルケンの修行 ｂｙ %1</source>
        <extracomment>%1 the team that made the game.</extracomment>
        <translation>사무라이 다르켄의 수련 by %1</translation>
    </message>
    <message>
        <source>侍・ダルケンの修行！！</source>
        <translation>사무라이 다르켄의 수련!!</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>説明１ｐ</source>
        <translation>내력 1</translation>
    </message>
    <message>
        <source>説明２ｐ</source>
        <translation>내력 2</translation>
    </message>
    <message>
        <source>侍・ダルケン</source>
        <translation>사무라이 다르켄</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>修行する</source>
        <translation>수련하기</translation>
    </message>
    <message>
        <source>完全初期化</source>
        <translation>완전 초기화</translation>
    </message>
    <message>
        <source>ヒミツモード</source>
        <translation>비밀 모드</translation>
    </message>
    <message>
        <source>最大距離データも初期値に戻します。</source>
        <translation>최대 거리도 초기화합니다.</translation>
    </message>
    <message>
        <source>チャット・イン</source>
        <translation>채팅 입장</translation>
    </message>
    <message>
        <source>カードＳＨＯＰ</source>
        <translation>카드 숍</translation>
    </message>
    <message>
        <source>スピーク</source>
        <translation>말하기</translation>
    </message>
    <message>
        <source>忘れる</source>
        <translation>잊기</translation>
    </message>
    <message>
        <source>チャット・アクセス</source>
        <translation>채팅 접속</translation>
    </message>
    <message>
        <source>はじめてする</source>
        <translation>처음 하기</translation>
    </message>
    <message>
        <source>初期化すると全てのデータが初期値に戻ります、よろしいですか？</source>
        <translation>초기화하면 모든 데이터가 초기값으로 돌아갑니다. 계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>修行</source>
        <translation>수련</translation>
    </message>
    <message>
        <source>旅に戻る</source>
        <translation>여정 계속</translation>
    </message>
    <message>
        <source>奥義・雷鳴剣</source>
        <translation>오의: 뇌명검</translation>
    </message>
    <message>
        <source>もう一回</source>
        <translation>한 번 더</translation>
    </message>
    <message>
        <source>斬った数：%1／%2</source>
        <extracomment>What a screen reader says of the window: %1 the cuts made in this stage, %2 the cuts that complete it.</extracomment>
        <translation>벤 횟수: %2회 중 %1회</translation>
    </message>
    <message>
        <source>「%1」ボタンが出ました。</source>
        <extracomment>Said to a screen reader when the stage is complete: %1 the button that starts the next stage.</extracomment>
        <translation>‘%1’ 버튼이 나타났습니다.</translation>
    </message>
</context>
</TS>
