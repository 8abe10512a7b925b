<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: samurai-darken [オプション]
侍ダルケン: マウスを的の上で斜めに振り下ろして、剣の修行をするゲームです。

  -h, --help     この説明を表示して終了します
      --version  版を表示して終了します

Qt のオプション (-platform など) も使えます。
</source>
        <translation>Uso: samurai-darken [opções]
Samurai Darken: treine a espada cortando o alvo na diagonal com o mouse.

  -h, --help     mostra esta ajuda e sai
      --version  mostra a versão e sai

As opções do Qt (-platform e outras) também valem.
</translation>
    </message>
    <message>
        <source>余分な引数です</source>
        <translation>argumento a mais</translation>
    </message>
    <message>
        <source>知らないオプションです</source>
        <translation>opção desconhecida</translation>
    </message>
    <message>
        <source>オプションの値がありません</source>
        <translation>falta o valor da opção</translation>
    </message>
    <message>
        <source>この画面では使えないオプションです</source>
        <translation>opção não suportada nesta tela</translation>
    </message>
    <message>
        <source>Qt にないプラットフォームです</source>
        <translation>o Qt não tem essa plataforma</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>ボタン</source>
        <extracomment>What a screen reader calls the row of buttons in a message box.</extracomment>
        <translation>Botões</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>不正なﾌｧｲﾙ名です</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙへのｱｸｾｽが拒否されました</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰ (%1)</source>
        <translation>Erro de E/S (%1)</translation>
    </message>
    <message>
        <source>入力値が数値ではありません</source>
        <translation>O valor lido não é um número</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>効果音</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>剣上達したぞ！</source>
        <translation>Minha esgrima melhorou!</translation>
    </message>
    <message>
        <source>またデータを保存できませんでした。
保存せずに終了すると、今回の修行の成果は失われます。終了しますか？</source>
        <translation>Mais uma vez não foi possível salvar.
Se você sair sem salvar, o treino desta sessão será perdido. Sair mesmo assim?</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>não é possível salvar %1: %2</translation>
    </message>
    <message>
        <source>侍ダルケン</source>
        <translation>Samurai Darken</translation>
    </message>
    <message>
        <source>侍ダルケンはもう起動しています</source>
        <translation>Samurai Darken já está aberto</translation>
    </message>
    <message>
        <source>%1 could not be loaded; what it held is kept in %2</source>
        <translation>não foi possível carregar %1; o conteúdo dele está guardado em %2</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1: %2</source>
        <translation>não é possível guardar uma cópia de %1: %2</translation>
    </message>
</context>
<context>
    <name>Milestones</name>
    <message>
        <source>名刀「風林火山」がパワーアップした！</source>
        <translation>A famosa espada Fūrinkazan ficou mais forte!</translation>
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
        <translation>Darken recordou as palavras da Mestra da Espada Lara:
“Esvazie a mente!”</translation>
    </message>
    <message>
        <source>ダルケン「まだまだだ！！････こんなことでは、奴を倒せぬぞ！」</source>
        <translation>Darken: “Isso não basta!! ... Assim, nunca vou derrotá-lo!”</translation>
    </message>
    <message>
        <source>えいやあ！！カァァァ！</source>
        <translation>Eiyaa!! Kaaah!</translation>
    </message>
    <message>
        <source>ダルケン「許さぬ！許さぬ！！星恵姉様と、父の仇････許さぬぞ！弓矢狼！！」</source>
        <translation>Darken: “Imperdoável! Imperdoável!! Por minha irmã Hoshie, por meu pai... Jamais te perdoarei, Yumiyarō!!”</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「復讐心と憎しみ、怒り、全ては曇りである。惑いを払え！」</source>
        <translation>Darken recordou as palavras da Mestra da Espada Lara:
“Vingança, ódio, raiva: tudo isso turva a mente. Liberte-se da dúvida!”</translation>
    </message>
    <message>
        <source>ダルケン「弓矢狼！！！俺はおまえを倒す！」</source>
        <translation>Darken: “Yumiyarō!!! Eu vou te derrotar!”</translation>
    </message>
    <message>
        <source>ダルケン「ソードマスター・ラーラから譲り受けた名刀・風林火山よ！俺のいしずえとなれ！」</source>
        <translation>Darken: “Fūrinkazan, famosa espada que recebi da Mestra Lara! Seja meu alicerce!”</translation>
    </message>
    <message>
        <source>負けられぬっ････</source>
        <translation>Não posso perder...</translation>
    </message>
    <message>
        <source>はぁはぁ････</source>
        <translation>Haa... haa...</translation>
    </message>
    <message>
        <source>弓矢狼ならもっと強い！！</source>
        <translation>Yumiyarō é ainda mais forte!!</translation>
    </message>
    <message>
        <source>えいやあとお！！</source>
        <translation>Eiyaa, toh!!</translation>
    </message>
    <message>
        <source>ダルケンは鬼になった。</source>
        <translation>Darken se tornou
um demônio.</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「剣に己を見よ」</source>
        <translation>Darken recordou as palavras da Mestra da Espada Lara:
“Veja-se na espada.”</translation>
    </message>
    <message>
        <source>なんのこれしき</source>
        <translation>Isso não é nada!</translation>
    </message>
    <message>
        <source>まだまだ、弓矢狼の矢を避け、あやつの首を掻っ切るまではっ</source>
        <translation>Ainda não!
Não antes de desviar das flechas de Yumiyarō e cortar a cabeça dele!</translation>
    </message>
    <message>
        <source>ダルケンはソードマスター・ラーラの言葉を思い出した。
「宇宙と一体となるのだ」</source>
        <translation>Darken recordou as palavras da Mestra da Espada Lara:
“Una-se ao universo.”</translation>
    </message>
    <message>
        <source>カアアアツッ</source>
        <translation>Kaaaatsu!</translation>
    </message>
    <message>
        <source>ダルケンは鬼神になった。</source>
        <translation>Darken se tornou
um deus da guerra.</translation>
    </message>
    <message>
        <source>剣よ唸れ！！</source>
        <translation>Ruja, minha espada!!</translation>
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
        <translation>Darken, de dentes cerrados</translation>
    </message>
    <message>
        <source>研ぎ澄まされた風林火山</source>
        <translation>Fūrinkazan, afiada e reluzente</translation>
    </message>
    <message>
        <source>風をまとう風林火山</source>
        <translation>Fūrinkazan, envolta em vento</translation>
    </message>
    <message>
        <source>息を切らすダルケン</source>
        <translation>Darken, sem fôlego</translation>
    </message>
    <message>
        <source>林の葉をまとう風林火山</source>
        <translation>Fūrinkazan, coberta de folhas da floresta</translation>
    </message>
    <message>
        <source>炎を帯びた風林火山</source>
        <translation>Fūrinkazan, em chamas</translation>
    </message>
    <message>
        <source>山の金色に輝く風林火山</source>
        <translation>Fūrinkazan, com o brilho dourado da montanha</translation>
    </message>
    <message>
        <source>鬼となったダルケン</source>
        <translation>Darken, transformado em demônio</translation>
    </message>
    <message>
        <source>風・林・火・山を宿す風林火山</source>
        <translation>Fūrinkazan, vento, floresta, fogo e montanha em uma</translation>
    </message>
    <message>
        <source>雷鳴をまとう風林火山</source>
        <translation>Fūrinkazan, envolta em trovões</translation>
    </message>
    <message>
        <source>鬼神となったダルケン</source>
        <translation>Darken, transformado em deus da guerra</translation>
    </message>
    <message>
        <source>斬られた的</source>
        <translation>Alvo, cortado</translation>
    </message>
    <message>
        <source>的</source>
        <translation>Alvo</translation>
    </message>
    <message>
        <source>的（修行完了）</source>
        <translation>Alvo (etapa concluída)</translation>
    </message>
    <message>
        <source>ダルケン</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>名刀・風林火山</source>
        <translation>Fūrinkazan, a famosa espada</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>画面が見つかりません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</source>
        <translation>nenhuma tela encontrada (nem DISPLAY nem WAYLAND_DISPLAY está definida)</translation>
    </message>
    <message>
        <source>画面が見つかりません (%1)</source>
        <extracomment>%1: what was tried, each as one of the texts below, joined by &quot;、&quot;.</extracomment>
        <translation>nenhuma tela encontrada (%1)</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Joins what was tried.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>X の画面 %1 に接続できません</source>
        <extracomment>%1: the X display, such as :0.</extracomment>
        <translation>não é possível conectar à tela X %1</translation>
    </message>
    <message>
        <source>DISPLAY が設定されていないので X に接続できません</source>
        <translation>não é possível conectar ao X: DISPLAY não está definida</translation>
    </message>
    <message>
        <source>Wayland のソケット %1 に接続できません</source>
        <extracomment>%1: the path of the Wayland socket.</extracomment>
        <translation>não é possível conectar ao socket Wayland %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR が設定されていないので Wayland のソケット %1 が見つかりません</source>
        <extracomment>%1: the name of the Wayland socket, such as wayland-0.</extracomment>
        <translation>socket Wayland %1 não encontrado: XDG_RUNTIME_DIR não está definida</translation>
    </message>
    <message>
        <source>Qt に wayland プラットフォームがないので Wayland の画面 %1 を使えません</source>
        <extracomment>%1: the Wayland display, such as wayland-0.</extracomment>
        <translation>não é possível usar a tela Wayland %1: o Qt não tem a plataforma wayland</translation>
    </message>
</context>
<context>
    <name>StageRules</name>
    <message>
        <source>マウスを絵の上で斜めに振り下ろしましょう</source>
        <translation>Corte na diagonal, de cima para baixo</translation>
    </message>
    <message>
        <source>もう修行できません</source>
        <translation>Você não pode mais treinar.</translation>
    </message>
    <message>
        <source>弓矢狼！！！ゆるさぬ！</source>
        <translation>Yumiyarō!!!
Você vai me pagar!</translation>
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

Nome verdadeiro: Darken Raizō
Idade: 48 anos, homem, assassino
Espada: a famosa Fūrinkazan (que, dizem, passou depois a Berta Gō)</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（１ｐ）

幼少より名家の長男として育てられた雷像は、よく姉の星恵に叱られ、弱気な少年であった。そんな雷像が１０の時、お国の戦乱に紛れ、外交官だった父・雷縁の命を狙い人斬りが押し入った････</source>
        <translation>As origens de Samurai Darken (1)

Criado como primogênito de uma casa nobre, Raizō era um menino tímido, muitas vezes repreendido pela irmã Hoshie. Quando tinha dez anos, em meio às guerras do país, um assassino invadiu a casa para tirar a vida de seu pai, o diplomata Raien...</translation>
    </message>
    <message>
        <source>侍ダルケンの生い立ち（２ｐ）

その人斬りの名は「弓矢狼」。たちすくむ雷像の目の前で優しかった父と姉は斬殺された。以来、雷像もまた人斬りの道を歩み出した。復讐を誓って。</source>
        <translation>As origens de Samurai Darken (2)

O assassino se chamava Yumiyarō. Diante dos olhos do menino paralisado, ele matou o bondoso pai de Raizō e a irmã. Desde então, Raizō também seguiu o caminho do assassino, jurando vingança.</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ

つくった人：%1／%2
つくった日：%3年%4月%5日
ｂｙ %1

e-mail:%6</source>
        <extracomment>%1 the team, %2 its maintainers, %3 %4 %5 the year, month and day of making, %6 the address to write to, %7 the day of making as 2026-12-19.</extracomment>
        <translation>Sobre

Criado por: %1 / %2
Criado em: %7

e-mail: %6</translation>
    </message>
    <message>
        <source>侍ダルケンの修行 ｂｙ %1</source>
        <extracomment>%1 the team that made the game.</extracomment>
        <translation>O treino de Samurai Darken, por %1</translation>
    </message>
    <message>
        <source>侍・ダルケンの修行！！</source>
        <translation>O treino de Samurai Darken!!</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Zerar</translation>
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
        <translation>O samurai</translation>
    </message>
    <message>
        <source>ＡＢＯＵＴ</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>修行する</source>
        <translation>Treinar</translation>
    </message>
    <message>
        <source>完全初期化</source>
        <translation>Zerar tudo</translation>
    </message>
    <message>
        <source>ヒミツモード</source>
        <translation>Segredos</translation>
    </message>
    <message>
        <source>最大距離データも初期値に戻します。</source>
        <translation>Zera também a maior distância.</translation>
    </message>
    <message>
        <source>チャット・イン</source>
        <translation>Entrar no chat</translation>
    </message>
    <message>
        <source>カードＳＨＯＰ</source>
        <translation>Loja de cartas</translation>
    </message>
    <message>
        <source>スピーク</source>
        <translation>Falar</translation>
    </message>
    <message>
        <source>忘れる</source>
        <translation>Esquecer</translation>
    </message>
    <message>
        <source>チャット・アクセス</source>
        <translation>Acesso ao chat</translation>
    </message>
    <message>
        <source>はじめてする</source>
        <translation>Primeira vez</translation>
    </message>
    <message>
        <source>初期化すると全てのデータが初期値に戻ります、よろしいですか？</source>
        <translation>Ao zerar, todo o seu treino volta ao começo. Tem certeza?</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>修行</source>
        <translation>Treino</translation>
    </message>
    <message>
        <source>旅に戻る</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>奥義・雷鳴剣</source>
        <translation>Arte secreta: Trovão</translation>
    </message>
    <message>
        <source>もう一回</source>
        <translation>Mais uma vez</translation>
    </message>
    <message>
        <source>斬った数：%1／%2</source>
        <extracomment>What a screen reader says of the window: %1 the cuts made in this stage, %2 the cuts that complete it.</extracomment>
        <translation>Cortes: %1 de %2</translation>
    </message>
    <message>
        <source>「%1」ボタンが出ました。</source>
        <extracomment>Said to a screen reader when the stage is complete: %1 the button that starts the next stage.</extracomment>
        <translation>O botão “%1” apareceu.</translation>
    </message>
</context>
</TS>
