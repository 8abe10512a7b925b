<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: samurai-darken [オプション]
侍ダルケン: マウスを的の上で斜めに振り下ろして、剣の修行をするゲームです。

  -h, --help     この説明を表示して終了します
      --version  版を表示して終了します

Qt のオプション (-platform など) も使えます。
</source>
        <translation>Uso: samurai-darken [opciones]
Samurai Darken: practica la espada cortando el blanco en diagonal con el ratón.

  -h, --help     muestra esta ayuda y sale
      --version  muestra la versión y sale

También valen las opciones de Qt (-platform y otras).
</translation>
    </message>
    <message>
        <source>余分な引数です</source>
        <translation>argumento de más</translation>
    </message>
    <message>
        <source>知らないオプションです</source>
        <translation>opción desconocida</translation>
    </message>
    <message>
        <source>オプションの値がありません</source>
        <translation>a la opción le falta un valor</translation>
    </message>
    <message>
        <source>この画面では使えないオプションです</source>
        <translation>opción no admitida en esta pantalla</translation>
    </message>
    <message>
        <source>Qt にないプラットフォームです</source>
        <translation>Qt no tiene esa plataforma</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>ボタン</source>
        <extracomment>What a screen reader calls the row of buttons in a message box.</extracomment>
        <translation>Botones</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <translation>Se denegó el acceso al archivo</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%1)</source>
        <translation>Error de E/S (%1)</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <translation>El valor leído no es un número</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>効果音</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>剣上達したぞ！</source>
        <translation>¡Mi manejo de la espada ha mejorado!</translation>
    </message>
    <message>
        <source>またデータを保存できませんでした。
保存せずに終了すると、今回の修行の成果は失われます。終了しますか？</source>
        <translation>Tampoco esta vez se pudo guardar.
Si sales sin guardar, se perderá el entrenamiento de esta sesión. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>no se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>侍ダルケン</source>
        <translation>Samurai Darken</translation>
    </message>
    <message>
        <source>侍ダルケンはもう起動しています</source>
        <translation>Samurai Darken ya está en marcha</translation>
    </message>
    <message>
        <source>%1 could not be loaded; what it held is kept in %2</source>
        <translation>no se pudo cargar %1; su contenido se guarda en %2</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1: %2</source>
        <translation>no se puede guardar una copia de %1: %2</translation>
    </message>
</context>
<context>
    <name>Milestones</name>
    <message>
        <source>名刀「風林火山」がパワーアップした！</source>
        <translation>¡La célebre espada Fūrinkazan se ha fortalecido!</translation>
    </message>
    <message>
        <source>とお！！</source>
        <translation>¡¡Toh!!</translation>
    </message>
    <message>
        <source>やあ！！</source>
        <translation>¡¡Yah!!</translation>
    </message>
    <message>
        <source>えいやぁ！！</source>
        <translation>¡¡Eiyaah!!</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「心を無にせよ！」</source>
        <translation>Darken recordó las palabras de la maestra Lara:
«¡Vacía tu mente!»</translation>
    </message>
    <message>
        <source>ダルケン「まだまだだ！！････こんなことでは、奴を倒せぬぞ！」</source>
        <translation>Darken: «¡¡Aún no es suficiente!! ... ¡A este paso nunca lo derrotaré!»</translation>
    </message>
    <message>
        <source>えいやあ！！カァァァ！</source>
        <translation>¡¡Eiyaa!! ¡Kaaah!</translation>
    </message>
    <message>
        <source>ダルケン「許さぬ！許さぬ！！星恵姉様と、父の仇････許さぬぞ！弓矢狼！！」</source>
        <translation>Darken: «¡Imperdonable! ¡¡Imperdonable!! Por mi hermana Hoshie, por mi padre... ¡¡No te perdonaré jamás, Yumiyarō!!»</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「復讐心と憎しみ、怒り、全ては曇りである。惑いを払え！」</source>
        <translation>Darken recordó las palabras de la maestra Lara:
«Venganza, odio, ira: todo nubla la mente. ¡Libérate de la duda!»</translation>
    </message>
    <message>
        <source>ダルケン「弓矢狼！！！俺はおまえを倒す！」</source>
        <translation>Darken: «¡¡¡Yumiyarō!!! ¡Acabaré contigo!»</translation>
    </message>
    <message>
        <source>ダルケン「ソードマスター・ラーラから譲り受けた名刀・風林火山よ！俺のいしずえとなれ！」</source>
        <translation>Darken: «¡Fūrinkazan, célebre espada que recibí de la maestra Lara! ¡Sé el pilar de mi fuerza!»</translation>
    </message>
    <message>
        <source>負けられぬっ････</source>
        <translation>No puedo perder...</translation>
    </message>
    <message>
        <source>はぁはぁ････</source>
        <translation>Ah... ah...</translation>
    </message>
    <message>
        <source>弓矢狼ならもっと強い！！</source>
        <translation>¡¡Yumiyarō
es aún más fuerte!!</translation>
    </message>
    <message>
        <source>えいやあとお！！</source>
        <translation>¡¡Eiyaa, toh!!</translation>
    </message>
    <message>
        <source>ダルケンは鬼になった。</source>
        <translation>Darken se convirtió
en un demonio.</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「剣に己を見よ」</source>
        <translation>Darken recordó las palabras de la maestra Lara:
«Mírate en la espada».</translation>
    </message>
    <message>
        <source>なんのこれしき</source>
        <translation>¡Esto no es nada!</translation>
    </message>
    <message>
        <source>まだまだ、弓矢狼の矢を避け、あやつの首を掻っ切るまではっ</source>
        <translation>¡Todavía no! ¡No pararé hasta esquivar las flechas de Yumiyarō y cortarle la cabeza!</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「宇宙と一体となるのだ」</source>
        <translation>Darken recordó las palabras de la maestra Lara:
«Hazte uno con el universo».</translation>
    </message>
    <message>
        <source>カアアアツッ</source>
        <translation>¡Kaaaatsu!</translation>
    </message>
    <message>
        <source>ダルケンは鬼神になった。</source>
        <translation>Darken se convirtió en un dios de la guerra.</translation>
    </message>
    <message>
        <source>剣よ唸れ！！</source>
        <translation>¡¡Ruge, espada mía!!</translation>
    </message>
    <message>
        <source>てやああああああ！！！</source>
        <translation>¡¡¡Teyaaaaaaah!!!</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>歯を食いしばるダルケン</source>
        <translation>Darken, con los dientes apretados</translation>
    </message>
    <message>
        <source>研ぎ澄まされた風林火山</source>
        <translation>Fūrinkazan, afilada y reluciente</translation>
    </message>
    <message>
        <source>風をまとう風林火山</source>
        <translation>Fūrinkazan, envuelta en viento</translation>
    </message>
    <message>
        <source>息を切らすダルケン</source>
        <translation>Darken, sin aliento</translation>
    </message>
    <message>
        <source>林の葉をまとう風林火山</source>
        <translation>Fūrinkazan, cubierta de hojas del bosque</translation>
    </message>
    <message>
        <source>炎を帯びた風林火山</source>
        <translation>Fūrinkazan, en llamas</translation>
    </message>
    <message>
        <source>山の金色に輝く風林火山</source>
        <translation>Fūrinkazan, con el brillo dorado de la montaña</translation>
    </message>
    <message>
        <source>鬼となったダルケン</source>
        <translation>Darken, convertido en demonio</translation>
    </message>
    <message>
        <source>風・林・火・山を宿す風林火山</source>
        <translation>Fūrinkazan, viento, bosque, fuego y montaña en una</translation>
    </message>
    <message>
        <source>雷鳴をまとう風林火山</source>
        <translation>Fūrinkazan, envuelta en truenos</translation>
    </message>
    <message>
        <source>鬼神となったダルケン</source>
        <translation>Darken, convertido en dios de la guerra</translation>
    </message>
    <message>
        <source>斬られた的</source>
        <translation>Blanco, cortado</translation>
    </message>
    <message>
        <source>的</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>的（修行完了）</source>
        <translation>Blanco (etapa completada)</translation>
    </message>
    <message>
        <source>ダルケン</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>名刀・風林火山</source>
        <translation>Fūrinkazan, la célebre espada</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>画面が見つかりません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</source>
        <translation>no se encuentra ninguna pantalla (no están definidas ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>画面が見つかりません (%1)</source>
        <extracomment>%1: what was tried, each as one of the texts below, joined by &quot;、&quot;.</extracomment>
        <translation>no se encuentra ninguna pantalla (%1)</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins what was tried.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>X の画面 %1 に接続できません</source>
        <extracomment>%1: the X display, such as :0.</extracomment>
        <translation>no se puede conectar con la pantalla X %1</translation>
    </message>
    <message>
        <source>DISPLAY が設定されていないので X に接続できません</source>
        <translation>no se puede conectar con X: DISPLAY no está definida</translation>
    </message>
    <message>
        <source>Wayland のソケット %1 に接続できません</source>
        <extracomment>%1: the path of the Wayland socket.</extracomment>
        <translation>no se puede conectar con el socket de Wayland %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR が設定されていないので Wayland のソケット %1 が見つかりません</source>
        <extracomment>%1: the name of the Wayland socket, such as wayland-0.</extracomment>
        <translation>no se encuentra el socket de Wayland %1: XDG_RUNTIME_DIR no está definida</translation>
    </message>
    <message>
        <source>Qt に wayland プラットフォームがないので Wayland の画面 %1 を使えません</source>
        <extracomment>%1: the Wayland display, such as wayland-0.</extracomment>
        <translation>no se puede usar la pantalla Wayland %1: Qt no tiene la plataforma wayland</translation>
    </message>
</context>
<context>
    <name>StageRules</name>
    <message>
        <source>マウスを絵の上で斜めに振り下ろしましょう</source>
        <translation>Corta el blanco en diagonal hacia abajo</translation>
    </message>
    <message>
        <source>もう修行できません</source>
        <translation>Ya no puedes entrenar más.</translation>
    </message>
    <message>
        <source>弓矢狼！！！ゆるさぬ！</source>
        <translation>¡¡¡Yumiyarō!!! ¡Me las pagarás!</translation>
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

Nombre real: Darken Raizō
Edad: 48 años, varón, asesino
Espada: la célebre Fūrinkazan (que, según dicen, pasó luego a Berta Gō)</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（１ｐ）

幼少より名家の長男として育てられた雷像は、よく姉の星恵に叱られ、弱気な少年であった。そんな雷像が１０の時、お国の戦乱に紛れ、外交官だった父・雷縁の命を狙い人斬りが押し入った････</source>
        <translation>Los orígenes de Samurai Darken (1)

Criado como primogénito de una casa noble, Raizō era un niño tímido al que su hermana Hoshie reñía a menudo. Cuando tenía diez años, en medio de las guerras del país, un asesino irrumpió para quitarle la vida a su padre Raien, un diplomático...</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（２ｐ）

その人斬りの名は「弓矢狼」。たちすくむ雷像の目の前で優しかった父と姉は斬殺された。以来、雷像もまた人斬りの道を歩み出した。復讐を誓って。</source>
        <translation>Los orígenes de Samurai Darken (2)

El asesino se llamaba Yumiyarō. Ante los ojos del niño paralizado, mató al bondadoso padre de Raizō y a su hermana. Desde entonces, Raizō también siguió el camino del asesino, jurando venganza.</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ

つくった人：%1／%2
つくった日：%3年%4月%5日
ｂｙ %1

e-mail:%6</source>
        <extracomment>%1 the team, %2 its maintainers, %3 %4 %5 the year, month and day of making, %6 the address to write to, %7 the day of making as 2026-12-19.</extracomment>
        <translation>Acerca de

Creado por: %1 / %2
Creado el: %7

Correo: %6</translation>
    </message>
    <message>
        <source>侍ダルケンの修行 ｂｙ %1</source>
        <extracomment>%1 the team that made the game.</extracomment>
        <translation>El entrenamiento de Samurai Darken, por %1</translation>
    </message>
    <message>
        <source>侍・ダルケンの修行！！</source>
        <translation>¡¡El entrenamiento
de Samurai Darken!!</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>説明１ｐ</source>
        <translation>Parte 1</translation>
    </message>
    <message>
        <source>説明２ｐ</source>
        <translation>Parte 2</translation>
    </message>
    <message>
        <source>侍・ダルケン</source>
        <translation>El samurái</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>修行する</source>
        <translation>Entrenar</translation>
    </message>
    <message>
        <source>完全初期化</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>ヒミツモード</source>
        <translation>Secretos</translation>
    </message>
    <message>
        <source>最大距離データも初期値に戻します。</source>
        <translation>Incluye la distancia máxima.</translation>
    </message>
    <message>
        <source>チャット・イン</source>
        <translation>Entrar al chat</translation>
    </message>
    <message>
        <source>カードＳＨＯＰ</source>
        <translation>Tienda de cartas</translation>
    </message>
    <message>
        <source>スピーク</source>
        <translation>Hablar</translation>
    </message>
    <message>
        <source>忘れる</source>
        <translation>Olvidar</translation>
    </message>
    <message>
        <source>チャット・アクセス</source>
        <translation>Acceso al chat</translation>
    </message>
    <message>
        <source>はじめてする</source>
        <translation>Primera vez</translation>
    </message>
    <message>
        <source>初期化すると全てのデータが初期値に戻ります、よろしいですか？</source>
        <translation>Al reiniciar, todo tu entrenamiento vuelve al principio. ¿Seguro?</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>修行</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>旅に戻る</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>奥義・雷鳴剣</source>
        <translation>Arte secreto: Trueno</translation>
    </message>
    <message>
        <source>もう一回</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>斬った数：%1／%2</source>
        <extracomment>What a screen reader says of the window: %1 the cuts made in this stage, %2 the cuts that complete it.</extracomment>
        <translation>Cortes: %1 de %2</translation>
    </message>
    <message>
        <source>「%1」ボタンが出ました。</source>
        <extracomment>Said to a screen reader when the stage is complete: %1 the button that starts the next stage.</extracomment>
        <translation>Ha aparecido el botón «%1».</translation>
    </message>
</context>
</TS>
