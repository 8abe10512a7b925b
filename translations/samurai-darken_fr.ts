<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: samurai-darken [オプション]
侍ダルケン: マウスを的の上で斜めに振り下ろして、剣の修行をするゲームです。

  -h, --help     この説明を表示して終了します
      --version  版を表示して終了します

Qt のオプション (-platform など) も使えます。
</source>
        <translation>Usage&#xa0;: samurai-darken [options]
Samurai Darken&#xa0;: entraînez-vous au sabre en tranchant la cible à la souris.

  -h, --help     affiche cette aide et quitte
      --version  affiche la version et quitte

Les options de Qt (-platform, etc.) fonctionnent aussi.
</translation>
    </message>
    <message>
        <source>余分な引数です</source>
        <translation>argument en trop</translation>
    </message>
    <message>
        <source>知らないオプションです</source>
        <translation>option inconnue</translation>
    </message>
    <message>
        <source>オプションの値がありません</source>
        <translation>valeur manquante pour l&apos;option</translation>
    </message>
    <message>
        <source>この画面では使えないオプションです</source>
        <translation>option non prise en charge sur cet affichage</translation>
    </message>
    <message>
        <source>Qt にないプラットフォームです</source>
        <translation>plateforme inconnue de Qt</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>ボタン</source>
        <extracomment>What a screen reader calls the row of buttons in a message box.</extracomment>
        <translation>Boutons</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%1)</source>
        <translation>Erreur d&apos;E/S (%1)</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <translation>La valeur lue n&apos;est pas un nombre</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>効果音</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>剣上達したぞ！</source>
        <translation>Mon art du sabre a progressé&#xa0;!</translation>
    </message>
    <message>
        <source>またデータを保存できませんでした。
保存せずに終了すると、今回の修行の成果は失われます。終了しますか？</source>
        <translation>L&apos;enregistrement a encore échoué.
Si vous quittez sans enregistrer, l&apos;entraînement de cette séance sera perdu. Quitter quand même&#xa0;?</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>侍ダルケン</source>
        <translation>Samurai Darken</translation>
    </message>
    <message>
        <source>侍ダルケンはもう起動しています</source>
        <translation>Samurai Darken est déjà lancé</translation>
    </message>
    <message>
        <source>%1 could not be loaded; what it held is kept in %2</source>
        <translation>impossible de charger %1&#xa0;; son contenu est conservé dans %2</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1: %2</source>
        <translation>impossible de conserver une copie de %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Milestones</name>
    <message>
        <source>名刀「風林火山」がパワーアップした！</source>
        <translation>L&apos;illustre sabre Fūrinkazan gagne en puissance&#xa0;!</translation>
    </message>
    <message>
        <source>とお！！</source>
        <translation>Toh&#xa0;!!</translation>
    </message>
    <message>
        <source>やあ！！</source>
        <translation>Yah&#xa0;!!</translation>
    </message>
    <message>
        <source>えいやぁ！！</source>
        <translation>Eiyaah&#xa0;!!</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「心を無にせよ！」</source>
        <translation>Darken se souvint des paroles de maître Lara&#xa0;:
«&#xa0;Fais le vide en toi&#xa0;!&#xa0;»</translation>
    </message>
    <message>
        <source>ダルケン「まだまだだ！！････こんなことでは、奴を倒せぬぞ！」</source>
        <translation>Darken&#xa0;: «&#xa0;Pas encore assez&#xa0;!!&#xa0;... À ce rythme, je ne le vaincrai jamais&#xa0;!&#xa0;»</translation>
    </message>
    <message>
        <source>えいやあ！！カァァァ！</source>
        <translation>Eiyaa&#xa0;!! Kaaah&#xa0;!</translation>
    </message>
    <message>
        <source>ダルケン「許さぬ！許さぬ！！星恵姉様と、父の仇････許さぬぞ！弓矢狼！！」</source>
        <translation>Darken&#xa0;: «&#xa0;Impardonnable&#xa0;! Impardonnable&#xa0;!! Pour ma sœur Hoshie, pour mon père... Jamais je ne te pardonnerai, Yumiyarō&#xa0;!!&#xa0;»</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「復讐心と憎しみ、怒り、全ては曇りである。惑いを払え！」</source>
        <translation>Darken se souvint des paroles de maître Lara&#xa0;:
«&#xa0;Vengeance, haine, colère&#xa0;: tout cela obscurcit l&apos;esprit. Chasse le doute&#xa0;!&#xa0;»</translation>
    </message>
    <message>
        <source>ダルケン「弓矢狼！！！俺はおまえを倒す！」</source>
        <translation>Darken&#xa0;: «&#xa0;Yumiyarō&#xa0;!!!
Je t&apos;abattrai&#xa0;!&#xa0;»</translation>
    </message>
    <message>
        <source>ダルケン「ソードマスター・ラーラから譲り受けた名刀・風林火山よ！俺のいしずえとなれ！」</source>
        <translation>Darken&#xa0;: «&#xa0;Fūrinkazan, sabre illustre reçu de maître Lara&#xa0;! Sois le socle de ma force&#xa0;!&#xa0;»</translation>
    </message>
    <message>
        <source>負けられぬっ････</source>
        <translation>Je ne peux pas perdre...</translation>
    </message>
    <message>
        <source>はぁはぁ････</source>
        <translation>Hah... hah...</translation>
    </message>
    <message>
        <source>弓矢狼ならもっと強い！！</source>
        <translation>Yumiyarō est bien plus fort&#xa0;!!</translation>
    </message>
    <message>
        <source>えいやあとお！！</source>
        <translation>Eiyaa, toh&#xa0;!!</translation>
    </message>
    <message>
        <source>ダルケンは鬼になった。</source>
        <translation>Darken devint un démon.</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「剣に己を見よ」</source>
        <translation>Darken se souvint des paroles de maître Lara&#xa0;:
«&#xa0;Vois-toi dans le sabre.&#xa0;»</translation>
    </message>
    <message>
        <source>なんのこれしき</source>
        <translation>Même pas mal&#xa0;!</translation>
    </message>
    <message>
        <source>まだまだ、弓矢狼の矢を避け、あやつの首を掻っ切るまではっ</source>
        <translation>Pas encore&#xa0;!
Pas avant d&apos;esquiver les flèches de Yumiyarō et de lui trancher la tête&#xa0;!</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「宇宙と一体となるのだ」</source>
        <translation>Darken se souvint des paroles de maître Lara&#xa0;:
«&#xa0;Fais corps avec l&apos;univers.&#xa0;»</translation>
    </message>
    <message>
        <source>カアアアツッ</source>
        <translation>Kaaaatsu&#xa0;!</translation>
    </message>
    <message>
        <source>ダルケンは鬼神になった。</source>
        <translation>Darken devint
un dieu de la guerre.</translation>
    </message>
    <message>
        <source>剣よ唸れ！！</source>
        <translation>Rugis, mon sabre&#xa0;!!</translation>
    </message>
    <message>
        <source>てやああああああ！！！</source>
        <translation>Teyaaaaaaah&#xa0;!!!</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>歯を食いしばるダルケン</source>
        <translation>Darken, les dents serrées</translation>
    </message>
    <message>
        <source>研ぎ澄まされた風林火山</source>
        <translation>Fūrinkazan, affûté et étincelant</translation>
    </message>
    <message>
        <source>風をまとう風林火山</source>
        <translation>Fūrinkazan, enveloppé de vent</translation>
    </message>
    <message>
        <source>息を切らすダルケン</source>
        <translation>Darken, à bout de souffle</translation>
    </message>
    <message>
        <source>林の葉をまとう風林火山</source>
        <translation>Fūrinkazan, paré des feuilles de la forêt</translation>
    </message>
    <message>
        <source>炎を帯びた風林火山</source>
        <translation>Fūrinkazan, en flammes</translation>
    </message>
    <message>
        <source>山の金色に輝く風林火山</source>
        <translation>Fūrinkazan, luisant de l&apos;or des montagnes</translation>
    </message>
    <message>
        <source>鬼となったダルケン</source>
        <translation>Darken, devenu démon</translation>
    </message>
    <message>
        <source>風・林・火・山を宿す風林火山</source>
        <translation>Fūrinkazan, vent, forêt, feu et montagne réunis</translation>
    </message>
    <message>
        <source>雷鳴をまとう風林火山</source>
        <translation>Fūrinkazan, enveloppé de tonnerre</translation>
    </message>
    <message>
        <source>鬼神となったダルケン</source>
        <translation>Darken, devenu dieu de la guerre</translation>
    </message>
    <message>
        <source>斬られた的</source>
        <translation>Cible, tranchée</translation>
    </message>
    <message>
        <source>的</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>的（修行完了）</source>
        <translation>Cible (étape accomplie)</translation>
    </message>
    <message>
        <source>ダルケン</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>名刀・風林火山</source>
        <translation>Fūrinkazan, le sabre illustre</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>画面が見つかりません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</source>
        <translation>aucun affichage trouvé (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)</translation>
    </message>
    <message>
        <source>画面が見つかりません (%1)</source>
        <extracomment>%1: what was tried, each as one of the texts below, joined by &quot;、&quot;.</extracomment>
        <translation>aucun affichage trouvé (%1)</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins what was tried.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>X の画面 %1 に接続できません</source>
        <extracomment>%1: the X display, such as :0.</extracomment>
        <translation>impossible de se connecter à l&apos;affichage X %1</translation>
    </message>
    <message>
        <source>DISPLAY が設定されていないので X に接続できません</source>
        <translation>impossible de se connecter à X&#xa0;: DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>Wayland のソケット %1 に接続できません</source>
        <extracomment>%1: the path of the Wayland socket.</extracomment>
        <translation>impossible de se connecter au socket Wayland %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR が設定されていないので Wayland のソケット %1 が見つかりません</source>
        <extracomment>%1: the name of the Wayland socket, such as wayland-0.</extracomment>
        <translation>socket Wayland %1 introuvable&#xa0;: XDG_RUNTIME_DIR n&apos;est pas défini</translation>
    </message>
    <message>
        <source>Qt に wayland プラットフォームがないので Wayland の画面 %1 を使えません</source>
        <extracomment>%1: the Wayland display, such as wayland-0.</extracomment>
        <translation>impossible d&apos;utiliser l&apos;affichage Wayland %1&#xa0;: Qt n&apos;a pas de plateforme wayland</translation>
    </message>
</context>
<context>
    <name>StageRules</name>
    <message>
        <source>マウスを絵の上で斜めに振り下ろしましょう</source>
        <translation>Tranchez en diagonale, de haut en bas</translation>
    </message>
    <message>
        <source>もう修行できません</source>
        <translation>Vous ne pouvez plus
vous entraîner.</translation>
    </message>
    <message>
        <source>弓矢狼！！！ゆるさぬ！</source>
        <translation>Yumiyarō&#xa0;!!!
Tu me le paieras&#xa0;!</translation>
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

Vrai nom&#xa0;: Darken Raizō
Âge&#xa0;: 48 ans, homme, assassin
Sabre&#xa0;: l&apos;illustre Fūrinkazan (passé ensuite, dit-on, à Berta Gō)</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（１ｐ）

幼少より名家の長男として育てられた雷像は、よく姉の星恵に叱られ、弱気な少年であった。そんな雷像が１０の時、お国の戦乱に紛れ、外交官だった父・雷縁の命を狙い人斬りが押し入った････</source>
        <translation>Les origines de Samurai Darken (1)

Élevé en fils aîné d&apos;une grande maison, Raizō était un garçon timide, souvent grondé par sa sœur Hoshie. Quand il eut dix ans, à la faveur des guerres du pays, un assassin fit irruption pour tuer Raien, son père, qui était diplomate...</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（２ｐ）

その人斬りの名は「弓矢狼」。たちすくむ雷像の目の前で優しかった父と姉は斬殺された。以来、雷像もまた人斬りの道を歩み出した。復讐を誓って。</source>
        <translation>Les origines de Samurai Darken (2)

L&apos;assassin s&apos;appelait Yumiyarō. Sous les yeux du garçon pétrifié, il abattit son père bienveillant et sa sœur. Dès lors, Raizō suivit lui aussi la voie de l&apos;assassin, jurant vengeance.</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ

つくった人：%1／%2
つくった日：%3年%4月%5日
ｂｙ %1

e-mail:%6</source>
        <extracomment>%1 the team, %2 its maintainers, %3 %4 %5 the year, month and day of making, %6 the address to write to, %7 the day of making as 2026-12-19.</extracomment>
        <translation>À propos

Créé par&#xa0;: %1 / %2
Créé le&#xa0;: %7

e-mail&#xa0;: %6</translation>
    </message>
    <message>
        <source>侍ダルケンの修行 ｂｙ %1</source>
        <extracomment>%1 the team that made the game.</extracomment>
        <translation>L&apos;entraînement de Samurai Darken, par %1</translation>
    </message>
    <message>
        <source>侍・ダルケンの修行！！</source>
        <translation>L&apos;entraînement de Samurai Darken&#xa0;!!</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>説明１ｐ</source>
        <translation>Récit 1</translation>
    </message>
    <message>
        <source>説明２ｐ</source>
        <translation>Récit 2</translation>
    </message>
    <message>
        <source>侍・ダルケン</source>
        <translation>Le samouraï</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>修行する</source>
        <translation>S&apos;entraîner</translation>
    </message>
    <message>
        <source>完全初期化</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>ヒミツモード</source>
        <translation>Secrets</translation>
    </message>
    <message>
        <source>最大距離データも初期値に戻します。</source>
        <translation>Efface aussi la distance record.</translation>
    </message>
    <message>
        <source>チャット・イン</source>
        <translation>Rejoindre le chat</translation>
    </message>
    <message>
        <source>カードＳＨＯＰ</source>
        <translation>Boutique de cartes</translation>
    </message>
    <message>
        <source>スピーク</source>
        <translation>Parler</translation>
    </message>
    <message>
        <source>忘れる</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <source>チャット・アクセス</source>
        <translation>Accès au chat</translation>
    </message>
    <message>
        <source>はじめてする</source>
        <translation>Première fois</translation>
    </message>
    <message>
        <source>初期化すると全てのデータが初期値に戻ります、よろしいですか？</source>
        <translation>Réinitialiser remet toutes les données à zéro. Continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>修行</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>旅に戻る</source>
        <translation>En route</translation>
    </message>
    <message>
        <source>奥義・雷鳴剣</source>
        <translation>Botte secrète&#xa0;: Tonnerre</translation>
    </message>
    <message>
        <source>もう一回</source>
        <translation>Encore une fois</translation>
    </message>
    <message>
        <source>斬った数：%1／%2</source>
        <extracomment>What a screen reader says of the window: %1 the cuts made in this stage, %2 the cuts that complete it.</extracomment>
        <translation>Coupes&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>「%1」ボタンが出ました。</source>
        <extracomment>Said to a screen reader when the stage is complete: %1 the button that starts the next stage.</extracomment>
        <translation>Le bouton «&#xa0;%1&#xa0;» est apparu.</translation>
    </message>
</context>
</TS>
