<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Electron biprism simulation: interference fringes from single electron hits.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Velmora developers&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;the GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (built with Qt %4)&lt;/p&gt;</source>
        <extracomment>The About box&apos;s text, in HTML. %1 is the program&apos;s name, %2 its version, %3 and %4 Qt&apos;s versions. The licence&apos;s name and the link stay as they are.</extracomment>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Simulação do biprisma de elétrons: franjas de interferência formadas por impactos de elétrons individuais.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Os desenvolvedores do Velmora&lt;/p&gt;&lt;p&gt;Licença: GPL-3.0-or-later. O %1 é software livre: você pode redistribuí-lo e/ou modificá-lo sob os termos da GNU General Public License, conforme publicada pela Free Software Foundation, na versão 3 da Licença ou (a seu critério) em qualquer versão posterior. Ele é distribuído SEM NENHUMA GARANTIA. Consulte &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;a GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (compilado com Qt %4)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Flux up</source>
        <extracomment>The upper and lower halves of the flux&apos;s arrow button, as a screen reader names them.</extracomment>
        <translation>Aumentar o fluxo</translation>
    </message>
    <message>
        <source>Flux down</source>
        <translation>Diminuir o fluxo</translation>
    </message>
    <message>
        <source>Raises the electron flux one step</source>
        <translation>Aumenta o fluxo de elétrons em um nível</translation>
    </message>
    <message>
        <source>Lowers the electron flux one step</source>
        <translation>Diminui o fluxo de elétrons em um nível</translation>
    </message>
    <message>
        <source>Pattern</source>
        <extracomment>What a screen reader calls the description of the dots&apos; pattern on the detection screen.</extracomment>
        <translation>Padrão</translation>
    </message>
</context>
<context>
    <name>BuildUpSeries</name>
    <message>
        <source>Enter the electron counts, for example 10, 100, 3000.</source>
        <translation>Digite as quantidades de elétrons, por exemplo 10, 100, 3000.</translation>
    </message>
    <message>
        <source>A series has at most %1 counts; these are %2.</source>
        <translation>Uma série tem no máximo %1 quantidades; aqui há %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of electrons.</source>
        <translation>“%1” não é um número inteiro de elétrons.</translation>
    </message>
    <message>
        <source>Each count must be from %1 to %2; %3 is not.</source>
        <translation>Cada quantidade deve estar entre %1 e %2; %3 não está.</translation>
    </message>
    <message>
        <source>The counts must rise from left to right, but %1 follows %2.</source>
        <translation>As quantidades devem crescer da esquerda para a direita, mas %1 vem depois de %2.</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>The caption under each picture of a series: N, the number of electrons on it, is %1.</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>Save build-up series</source>
        <translation>Salvar série de formação</translation>
    </message>
    <message>
        <source>Save build-up series for printing</source>
        <translation>Salvar série de formação para impressão</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time left until the next picture of a build-up series, in seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>The time left until the next picture of a build-up series, in minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>The time left until the next picture of a build-up series, in hours.</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Picture %1 of %2, %3 of %4 electrons, about %5 left</source>
        <extracomment>The progress of a build-up series while it runs: the picture due (%1) of all of them (%2), the electrons on the screen (%3) against that picture&apos;s count (%4), and the time until it is taken (%5, &quot;4 s&quot;).</extracomment>
        <translation>Imagem %1 de %2, %3 de %4 elétrons, faltam cerca de %5</translation>
    </message>
</context>
<context>
    <name>HandlerErrors</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no message of its own.</extracomment>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <extracomment>The help window&apos;s title.</extracomment>
        <translation>Ajuda do Velmora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What you see&lt;/h3&gt;&lt;p&gt;The black area is the detection screen of the experiment. It stands for 1 cm² of a real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is one electron that hit the screen.&lt;/p&gt;&lt;h3&gt;The biprism&lt;/h3&gt;&lt;p&gt;The biprism is a thin positively charged wire between two earthed plates. The electron&apos;s wave passes on both sides of the wire, and the wire&apos;s field bends the two parts towards each other, so that they overlap on the screen.&lt;/p&gt;&lt;h3&gt;The pattern&lt;/h3&gt;&lt;p&gt;Each electron goes through the biprism as a wave along two paths at once. Behind it the two waves overlap: where they add up, electrons arrive often; where they cancel, rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) across the screen, one every %4 mm. Counting the half stripes at the two edges, there are %5 bright stripes and %3 dark ones.&lt;/p&gt;&lt;p&gt;The fringes&apos; visibility is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. A bright stripe gets %8 times, a dark stripe %9 times the average number of electrons, so bright stripes are %10 times as bright as dark ones. The dark stripes are not black because the source of the electrons is not a point: waves from different points of it make patterns that are a little shifted, and together they wash the dark stripes partly out (partial coherence). So the source&apos;s coherence sets the visibility: the smaller the source, the closer the visibility comes to 1.&lt;/p&gt;&lt;p&gt;Where a single electron lands is random: one dot tells you nothing about the pattern. Only many random hits, each more likely where the wave is strong, build up the fringes. With ten electrons you see no pattern, with a few thousand the stripes are clear.&lt;/p&gt;&lt;p&gt;There is never more than one electron in the apparatus at a time. Even at %11 electrons per second they are on average %12 µs apart, and each one spends only a few nanoseconds on its way through the microscope. So each dot is one electron on its own, arriving at one place at random, and yet the pattern builds up.&lt;/p&gt;</source>
        <extracomment>The help&apos;s first sections, in HTML. %1 … %12 are numbers the program fills in.</extracomment>
        <translation>&lt;h3&gt;O que você vê&lt;/h3&gt;&lt;p&gt;A área preta é o anteparo de detecção do experimento. Ela representa 1 cm² de um anteparo real atrás de um biprisma de elétrons: %1 mm de largura e %2 mm de altura. Cada ponto branco é um elétron que atingiu o anteparo.&lt;/p&gt;&lt;h3&gt;O biprisma&lt;/h3&gt;&lt;p&gt;O biprisma é um fio fino, carregado positivamente, entre duas placas aterradas. A onda do elétron passa pelos dois lados do fio, e o campo elétrico do fio desvia as duas partes uma em direção à outra, de modo que elas se sobrepõem no anteparo.&lt;/p&gt;&lt;h3&gt;O padrão&lt;/h3&gt;&lt;p&gt;Cada elétron atravessa o biprisma como uma onda, por dois caminhos ao mesmo tempo. Depois dele, as duas ondas se sobrepõem: onde elas se reforçam, os elétrons chegam com frequência; onde se cancelam, raramente. Essa interferência de dois feixes produz ao longo do anteparo %3 pares de franjas claras e escuras (períodos de franja), um a cada %4 mm. Contando as meias franjas nas duas bordas, são %5 franjas claras e %3 escuras.&lt;/p&gt;&lt;p&gt;A visibilidade das franjas é %6 (%7%): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. Uma franja clara recebe %8 vezes e uma franja escura %9 vezes o número médio de elétrons; assim, as franjas claras têm um brilho %10 vezes maior que o das escuras. As franjas escuras não são pretas porque a fonte dos elétrons não é um ponto: ondas vindas de pontos diferentes da fonte formam padrões um pouco deslocados, que juntos preenchem parcialmente as franjas escuras (coerência parcial). É a coerência da fonte, portanto, que fixa a visibilidade: quanto menor a fonte, mais ela se aproxima de 1.&lt;/p&gt;&lt;p&gt;O lugar onde cada elétron chega é aleatório: um ponto sozinho não diz nada sobre o padrão. Só muitos impactos aleatórios, cada um mais provável onde a onda é intensa, formam as franjas. Com dez elétrons não se vê padrão nenhum; com alguns milhares, as franjas ficam nítidas.&lt;/p&gt;&lt;p&gt;Nunca há mais de um elétron no aparelho ao mesmo tempo. Mesmo com %11 elétrons por segundo, eles chegam em média a %12 µs um do outro, e cada um leva só alguns nanossegundos para atravessar o microscópio. Cada ponto é, portanto, um elétron sozinho, que chega a um lugar ao acaso — e mesmo assim o padrão se forma.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The electrons&apos; wavelength&lt;/h3&gt;&lt;p&gt;The program stands for electrons accelerated through %1 kV, as in the classic experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p follows from relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, with m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) would give %4 pm.)&lt;/p&gt;&lt;p&gt;The source lies %5 mm in front of the biprism, whose field deflects each beam by %6 µrad towards the other. So the beams seem to come from two virtual sources d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and the microscope&apos;s lenses magnify them %11 times onto the screen: %10 µm · %11 = %12 mm, the spacing of the %13 fringes you see.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the wavelength, in HTML. %1 is the energy in keV (the voltage in kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without relativity, %5 the source&apos;s distance to the biprism in mm, %6 the deflection in µrad, %7 the virtual sources&apos; separation d in µm, %8 the distance from the biprism to the plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm, %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes. &quot;de Broglie&quot; is the physicist&apos;s name.</extracomment>
        <translation>&lt;h3&gt;O comprimento de onda dos elétrons&lt;/h3&gt;&lt;p&gt;O programa representa elétrons acelerados por %1 kV, como nos experimentos clássicos: cada um tem energia cinética E de %1 keV. Nessa velocidade, o seu momento linear p vem da relatividade: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, com m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. O seu comprimento de onda de de Broglie é λ = h/p = h·c/(p·c) = %3 pm, com h·c = 1240 keV·pm. (Sem a relatividade, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) daria %4 pm.)&lt;/p&gt;&lt;p&gt;A fonte fica %5 mm antes do biprisma, cujo campo desvia cada feixe de %6 µrad em direção ao outro. Assim os feixes parecem vir de duas fontes virtuais separadas por d = 2 · %5 mm · %6 µrad = %7 µm. Os feixes se sobrepõem %8 mm depois do biprisma, a L = %9 mm das fontes virtuais. Ali as franjas estão separadas por λ·L/d = %10 µm, e as lentes do microscópio as ampliam %11 vezes sobre o anteparo: %10 µm · %11 = %12 mm, o espaçamento das %13 franjas que você vê.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <extracomment>A toggle button of the help window: shows the page with the answers to the questions for the class instead of the help.</extracomment>
        <translation>Notas para o professor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dots and exposure&lt;/h3&gt;&lt;p&gt;On the screen each electron is a white dot. From some 70000 electrons on, the dots cover the bright stripes completely and they look plain white. &lt;b&gt;Exposure&lt;/b&gt; shows the same electrons as a film or a counting detector records them: each pixel is the brighter, the more electrons hit it, and the brightest pixel is white. The brightness follows the square root of the count, so the stripes keep their shape at any number of electrons, and the grain of chance stays visible. Choose it under &lt;b&gt;Picture type&lt;/b&gt; in the screen&apos;s menu for copying and saving a picture, in the &lt;b&gt;Build-up series&lt;/b&gt; dialog, and with &lt;b&gt;E&lt;/b&gt; in the projector view.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the exposure, in HTML. Name the menu items and the button by their translated captions, in &lt;b&gt;&lt;/b&gt;; E is the key&apos;s letter, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Pontos e exposição&lt;/h3&gt;&lt;p&gt;No anteparo cada elétron é um ponto branco. A partir de uns 70000 elétrons, os pontos cobrem totalmente as franjas claras, que parecem simplesmente brancas. &lt;b&gt;Exposição&lt;/b&gt; mostra os mesmos elétrons como um filme ou um detector de contagem os registra: cada pixel é tanto mais claro quanto mais elétrons o atingiram, e o pixel mais claro é branco. O brilho segue a raiz quadrada da contagem, de modo que as franjas mantêm sua forma com qualquer número de elétrons e o grão do acaso continua visível. Você a escolhe em &lt;b&gt;Tipo de imagem&lt;/b&gt;, no menu do anteparo, para copiar e salvar uma imagem, no diálogo &lt;b&gt;Série de formação&lt;/b&gt; e com &lt;b&gt;E&lt;/b&gt; no modo projetor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; starts a steady stream of electrons; &lt;b&gt;Stop&lt;/b&gt; stops it. The electrons come at regular times: a simplification, since a real source sends them at random moments (see &lt;i&gt;Random arrival times&lt;/i&gt; below).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add 1 el.&lt;/b&gt; sends a single electron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; sends one second&apos;s worth of electrons at once; the time moves on by one second.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear&lt;/b&gt; wipes the screen and sets the time back to 0; a running stream goes on.&lt;/li&gt;&lt;li&gt;The small &lt;b&gt;arrow button&lt;/b&gt; beside &lt;i&gt;Electron flux&lt;/i&gt; raises (upper half) or lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to %2. With one beam blocked only about half of them reach the screen. Hold it down to change the flux quickly.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Time&lt;/i&gt; shows the simulated seconds since the last Clear.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the buttons &lt;b&gt;Run&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Add 1 el.&lt;/b&gt; and &lt;b&gt;Step&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move the focus along all controls, the arrow button included, which Tab skips. On the arrow button, &lt;b&gt;Up&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; raises the flux and &lt;b&gt;Down&lt;/b&gt; lowers it.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menu key&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; or a right click on the screen opens the menu with all of these, saving a picture for printing and About.&lt;/li&gt;&lt;li&gt;In the projector view: &lt;b&gt;Space&lt;/b&gt; runs or stops, &lt;b&gt;S&lt;/b&gt; steps, &lt;b&gt;A&lt;/b&gt; adds one electron, &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; change the flux, &lt;b&gt;Delete&lt;/b&gt; clears, &lt;b&gt;F1&lt;/b&gt; shows this help, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;F11&lt;/b&gt; leaves it.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The intensity profile&lt;/h3&gt;&lt;p&gt;The profile window counts the electrons in narrow strips across the screen and draws the counts as bars: where the bars are high, many electrons arrived. A bar&apos;s height is its count per millimetre of the screen, so the narrower strips at the two edges stand as high as the others; below the bars is the position on the screen in mm. The curve is what the theory expects for the same number of electrons. The more electrons, the closer the bars come to the curve. Its buttons copy the plot, save it as a picture, and save the counts as a table for a spreadsheet.&lt;/p&gt;&lt;p&gt;The window gives the visibility measured from the hits only when the stripes are clearly more than chance: with only a few electrons, chance alone can make stripes that are not there, so the window shows a number only where noise alone would do so less than once in 100000 times. Until then it says that no fringes are detectable yet. The number comes with a range, for example 0.79 ± 0.02: among the screens that show a number, in about two of three the true visibility lies within it. Near 1 the range is lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.&lt;/p&gt;&lt;p&gt;The window also measures the fringe period, the distance from one bright stripe to the next, for example period %4 ± %7 mm, once noise alone would show a period less than once in 1000 times. The ± is one standard error: in about two of three measurements the true period lies between %5 and %6 mm. This is what you measure to find the wavelength: the period divided by the lenses&apos; magnification is λ·L/d.&lt;/p&gt;&lt;h3&gt;The build-up series&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Build-up series&lt;/b&gt; in the screen&apos;s menu takes pictures of one screen as it fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in the famous pictures of this experiment. &lt;b&gt;Start&lt;/b&gt; clears the screen and runs at the flux you set; each picture is taken the moment the screen holds exactly that many electrons, and the stream stops after the last. The pictures then stand side by side in a window, from where you can save them as one picture, or for printing. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt; or a maximise during a series ends it: the pictures taken so far still open side by side.&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the controls, the keys and the tools, in HTML. Name the buttons and menu items by their translated captions, in &lt;b&gt;&lt;/b&gt;. %1 and %2 are the flux&apos;s range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus and plus its error %7. S and A are the keys&apos; letters, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Os controles&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Iniciar&lt;/b&gt; inicia uma emissão contínua de elétrons; &lt;b&gt;Parar&lt;/b&gt; a interrompe. Os elétrons chegam a intervalos regulares: é uma simplificação, pois uma fonte real os emite em instantes aleatórios (veja &lt;i&gt;Instantes de chegada aleatórios&lt;/i&gt; mais abaixo).&lt;/li&gt;&lt;li&gt;&lt;b&gt;+1 elétron&lt;/b&gt; envia um único elétron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Passo&lt;/b&gt; envia de uma vez os elétrons de um segundo; o tempo avança um segundo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Limpar&lt;/b&gt; apaga o anteparo e volta o tempo a 0; uma emissão em andamento continua.&lt;/li&gt;&lt;li&gt;O pequeno &lt;b&gt;botão de setas&lt;/b&gt; ao lado de &lt;i&gt;Fluxo&lt;/i&gt; aumenta (metade de cima) ou diminui (metade de baixo) o fluxo: quantos elétrons atingem 1 cm² a cada segundo, de %1 a %2. Com um feixe bloqueado, só cerca da metade deles chega ao anteparo. Mantenha-o pressionado para mudar o fluxo rapidamente.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Tempo&lt;/i&gt; mostra os segundos simulados desde o último Limpar.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Teclas&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; e &lt;b&gt;Shift+Tab&lt;/b&gt; passam de um botão a outro: &lt;b&gt;Iniciar&lt;/b&gt;, &lt;b&gt;Limpar&lt;/b&gt;, &lt;b&gt;Parar&lt;/b&gt;, &lt;b&gt;+1 elétron&lt;/b&gt; e &lt;b&gt;Passo&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; ou &lt;b&gt;Espaço&lt;/b&gt; aciona o botão que está com o foco.&lt;/li&gt;&lt;li&gt;As &lt;b&gt;teclas de seta&lt;/b&gt; movem o foco por todos os controles, inclusive pelo botão de setas, que o Tab pula. No botão de setas, &lt;b&gt;Seta para cima&lt;/b&gt; ou &lt;b&gt;Espaço&lt;/b&gt; aumenta o fluxo e &lt;b&gt;Seta para baixo&lt;/b&gt; o diminui.&lt;/li&gt;%3&lt;li&gt;A &lt;b&gt;tecla de menu&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; ou um clique com o botão direito no anteparo abre o menu com todos esses comandos, além de “Salvar imagem para impressão” e “Sobre o Velmora”.&lt;/li&gt;&lt;li&gt;No modo projetor: &lt;b&gt;Espaço&lt;/b&gt; inicia ou para, &lt;b&gt;S&lt;/b&gt; avança um passo, &lt;b&gt;A&lt;/b&gt; acrescenta um elétron, &lt;b&gt;Seta para cima&lt;/b&gt; e &lt;b&gt;Seta para baixo&lt;/b&gt; mudam o fluxo, &lt;b&gt;Delete&lt;/b&gt; limpa, &lt;b&gt;F1&lt;/b&gt; mostra esta ajuda, &lt;b&gt;Esc&lt;/b&gt; ou &lt;b&gt;F11&lt;/b&gt; sai dele.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;O perfil de intensidade&lt;/h3&gt;&lt;p&gt;A janela do perfil conta os elétrons em faixas estreitas ao longo do anteparo e desenha as contagens como barras: onde as barras são altas, chegaram muitos elétrons. A altura de uma barra é a sua contagem por milímetro do anteparo, de modo que as faixas mais estreitas das duas bordas ficam tão altas quanto as outras; abaixo das barras está a posição no anteparo, em mm. A curva é o que a teoria prevê para o mesmo número de elétrons. Quanto mais elétrons, mais as barras se aproximam da curva. Os botões da janela copiam o gráfico, salvam-no como imagem e salvam as contagens como tabela para uma planilha.&lt;/p&gt;&lt;p&gt;A janela só dá a visibilidade medida a partir dos impactos quando as franjas são claramente mais do que acaso: com poucos elétrons, o acaso sozinho pode criar franjas que não existem, e um número só aparece onde o ruído sozinho mostraria um menos de uma vez em 100000. Até lá, ela informa que ainda não há franjas detectáveis. O número vem com uma margem, por exemplo 0,79 ± 0,02: entre as telas que mostram um número, em cerca de duas de cada três a visibilidade verdadeira está dentro dela. Perto de 1 a margem é assimétrica, por exemplo 0,93 +0,07 −0,20, porque a visibilidade não pode passar de 1.&lt;/p&gt;&lt;p&gt;A janela também mede o período das franjas, a distância de uma franja clara à seguinte, por exemplo período %4 ± %7 mm, assim que o ruído sozinho mostraria um menos de uma vez em 1000. O ± é um erro padrão: em cerca de duas de cada três medições, o período verdadeiro está entre %5 e %6 mm. É isso que se mede para achar o comprimento de onda: o período dividido pela ampliação das lentes é λ·L/d.&lt;/p&gt;&lt;h3&gt;A série de formação&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Série de formação&lt;/b&gt;, no menu do anteparo, registra imagens de um mesmo anteparo enquanto ele se enche, em quantidades crescentes de elétrons que você escolhe: por padrão 10, 100, 3000, 20000 e 70000, como nas famosas fotografias deste experimento. &lt;b&gt;Iniciar&lt;/b&gt; limpa o anteparo e dispara os elétrons com o fluxo ajustado; cada imagem é registrada no instante em que o anteparo tem exatamente essa quantidade de elétrons, e a emissão para depois da última. As imagens aparecem então lado a lado numa janela, de onde você pode salvá-las como uma só imagem ou para impressão. &lt;b&gt;Parar&lt;/b&gt;, &lt;b&gt;Limpar&lt;/b&gt; ou maximizar a janela durante uma série encerra a série: as imagens registradas até ali se abrem lado a lado mesmo assim.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the projector view, &lt;b&gt;P&lt;/b&gt; shows or hides the intensity profile under the picture.&lt;/li&gt;</source>
        <translation>&lt;li&gt;No modo projetor, &lt;b&gt;P&lt;/b&gt; mostra ou oculta o perfil de intensidade abaixo da imagem.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Without F1, F11 or a Menu key, as on a Chromebook: &lt;b&gt;%1&lt;/b&gt; shows this help, &lt;b&gt;%2&lt;/b&gt; opens and leaves the projector view, &lt;b&gt;%3&lt;/b&gt; opens the screen&apos;s menu.&lt;/li&gt;</source>
        <extracomment>%1, %2 and %3 are keys, such as Ctrl+Shift+H.</extracomment>
        <translation>&lt;li&gt;Sem F1, F11 nem tecla de menu, como num Chromebook: &lt;b&gt;%1&lt;/b&gt; mostra esta ajuda, &lt;b&gt;%2&lt;/b&gt; abre e fecha o modo projetor, &lt;b&gt;%3&lt;/b&gt; abre o menu do anteparo.&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>PageFit</name>
    <message>
        <source>Turn the phone on its side for a larger picture and larger buttons.</source>
        <extracomment>Under the window on a phone held upright, in a browser.</extracomment>
        <translation>Gire o celular de lado para ter imagem e botões maiores.</translation>
    </message>
</context>
<context>
    <name>PageMirror</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A line a screen reader says in a web page: %1 names the thing, %2 tells of it, as in &quot;Pattern: stripes begin to show&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Velmora, electron biprism simulation, drawn as one picture. For a screen reader its readouts and controls come just before it.</source>
        <extracomment>The web page&apos;s name for the picture the program draws, as a screen reader says it.</extracomment>
        <translation>Velmora, simulação do biprisma de elétrons, desenhada como uma única imagem. Para um leitor de tela, suas leituras e controles vêm logo antes dela.</translation>
    </message>
    <message>
        <source>Readouts</source>
        <extracomment>The web page&apos;s group of lines a screen reader says as they change.</extracomment>
        <translation>Leituras</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The web page&apos;s group of the main window&apos;s buttons and flux, for a screen reader.</extracomment>
        <translation>Controles</translation>
    </message>
</context>
<context>
    <name>PatternWords</name>
    <message>
        <source>empty</source>
        <extracomment>The detection screen&apos;s pattern as a screen reader says it: no dots at all.</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>scattered dots, no pattern yet</source>
        <extracomment>The detection screen&apos;s pattern: a few dots, no stripes to be seen yet.</extracomment>
        <translation>pontos dispersos, ainda sem padrão</translation>
    </message>
    <message>
        <source>stripes begin to show</source>
        <extracomment>The detection screen&apos;s pattern: the interference fringes are starting to appear.</extracomment>
        <translation>franjas começam a aparecer</translation>
    </message>
    <message numerus="yes">
        <source>%n bright</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n clara</numerusform>
            <numerusform>%n claras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n escura</numerusform>
            <numerusform>%n escuras</numerusform>
        </translation>
    </message>
    <message>
        <source>clear stripes: %1 and %2, about %3 mm apart</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes. %1 is &quot;5 bright&quot;, %2 &quot;4 dark&quot;, %3 the distance between two bright fringes in millimetres, &quot;3.4&quot;.</extracomment>
        <translation>franjas nítidas: %1 e %2, a cerca de %3 mm uma da outra</translation>
    </message>
    <message>
        <source>no stripes: the dots spread evenly</source>
        <extracomment>The detection screen&apos;s pattern with a beam blocked or marked: no fringes at all.</extracomment>
        <translation>sem franjas: os pontos se espalham uniformemente</translation>
    </message>
    <message>
        <source>clear stripes</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes, said without their count and spacing while &quot;Predict first&quot; hides them.</extracomment>
        <translation>franjas nítidas</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Could not save the picture as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível salvar a imagem como %1: %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Save picture for printing</source>
        <translation>Salvar imagem para impressão</translation>
    </message>
</context>
<context>
    <name>PrintablePicture</name>
    <message>
        <source>%1 · %2 · %3 · screen 1 cm²</source>
        <extracomment>The caption under a picture for printing: %1 the electron count (&quot;5000 electrons&quot;), %2 the time readout, %3 the flux readout; the screen stands for 1 cm².</extracomment>
        <translation>%1 · %2 · %3 · anteparo de 1 cm²</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>the printer reported an error</source>
        <translation>a impressora informou um erro</translation>
    </message>
</context>
<context>
    <name>ProfileExport</name>
    <message>
        <source>Save plot</source>
        <translation>Salvar gráfico</translation>
    </message>
    <message>
        <source>Could not save the plot as %1: %2</source>
        <translation>Não foi possível salvar o gráfico como %1: %2</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Salvar dados</translation>
    </message>
    <message>
        <source>Could not save the data as %1: %2</source>
        <translation>Não foi possível salvar os dados como %1: %2</translation>
    </message>
    <message>
        <source>Velmora intensity profile</source>
        <translation>Perfil de intensidade do Velmora</translation>
    </message>
    <message>
        <source>electrons: %1</source>
        <translation>elétrons: %1</translation>
    </message>
    <message>
        <source>the screen is %1 mm wide; X from its left edge; the bins are whole pixel columns</source>
        <translation>o anteparo tem %1 mm de largura; X a partir da borda esquerda; cada intervalo abrange colunas inteiras de pixels</translation>
    </message>
    <message>
        <source>theory: the interference pattern&apos;s mean count in the bin for this many electrons</source>
        <translation>teoria: contagem média no intervalo prevista pelo padrão de interferência para esse número de elétrons</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <extracomment>A comment line of the saved table naming the experiment setup behind its counts.</extracomment>
        <translation>montagem: %1</translation>
    </message>
    <message>
        <source>Save data for students</source>
        <translation>Salvar dados para os alunos</translation>
    </message>
    <message>
        <source>electrons_per_mm: the count over the bin&apos;s width; its error: the count&apos;s square root over the width</source>
        <extracomment>A comment line of the saved table on its last two columns.</extracomment>
        <translation>electrons_per_mm: a contagem dividida pela largura do intervalo; seu erro: a raiz quadrada da contagem dividida pela largura</translation>
    </message>
</context>
<context>
    <name>ProfileSheet</name>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Salvar como PD&amp;F</translation>
    </message>
    <message>
        <source>Save as PDF for st&amp;udents</source>
        <extracomment>On the plot&apos;s menu: the worksheet without the answers, as the students&apos; table.</extracomment>
        <translation>Salvar PDF para os al&amp;unos</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print for stude&amp;nts…</source>
        <translation>Imprimir para os alu&amp;nos…</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The Close button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>Fe&amp;char</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Close</source>
        <extracomment>A dialog&apos;s button that closes it.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it and does nothing.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>Time = %1 s</source>
        <extracomment>The time label. %1 is the simulated time in whole seconds, padded to five characters; &quot;s&quot; is the unit second. The label must end before the right edge of the window at &quot;99999 s&quot;.</extracomment>
        <translation>Tempo = %1 s</translation>
    </message>
    <message>
        <source>Electron flux = %1 el./s/cm^2</source>
        <extracomment>The flux label. %1 is the electron flux, padded to five characters, in electrons per second per square centimetre. At &quot;10000&quot; the label must end before the flux&apos;s arrow button: shorten the words, not the unit.</extracomment>
        <translation>Fluxo = %1 elétrons/(s·cm²)</translation>
    </message>
    <message>
        <source>1 electron</source>
        <extracomment>A count of electrons, on its own or in longer texts: the window titles, picture captions, the file names offered.</extracomment>
        <translation>1 elétron</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons</source>
        <extracomment>A count of electrons other than one; %n is the number.</extracomment>
        <translation>
            <numerusform>%n elétrons</numerusform>
            <numerusform>%n elétrons</numerusform>
        </translation>
    </message>
    <message>
        <source>no fringes detectable yet (1 electron)</source>
        <extracomment>Shown instead of the fringe visibility while the hits cannot yet be told from a screen without fringes (a statistical test at a false-alarm rate of 1e-5).</extracomment>
        <translation>ainda não há franjas detectáveis (1 elétron)</translation>
    </message>
    <message numerus="yes">
        <source>no fringes detectable yet (%n electrons)</source>
        <extracomment>As &quot;no fringes detectable yet (1 electron)&quot;, for other counts; %n is the count.</extracomment>
        <translation>
            <numerusform>ainda não há franjas detectáveis (%n elétrons)</numerusform>
            <numerusform>ainda não há franjas detectáveis (%n elétrons)</numerusform>
        </translation>
    </message>
    <message>
        <source>visibility %1 (theory %2)</source>
        <extracomment>The measured fringe visibility with its 68 % interval, &quot;0.799 ± 0.004&quot;, or &quot;0.93 +0.07 −0.20&quot; where the interval is lopsided (near 0 or 1), and the theory&apos;s value, &quot;0.80&quot;. Visibility (contrast) is (Imax − Imin)/(Imax + Imin).</extracomment>
        <translation>visibilidade %1 (teoria %2)</translation>
    </message>
    <message>
        <source>Time: 1 second</source>
        <extracomment>What a screen reader says for the time label.</extracomment>
        <translation>Tempo: 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n seconds</source>
        <extracomment>What a screen reader says for the time label; %n is the simulated time in seconds.</extracomment>
        <translation>
            <numerusform>Tempo: %n segundos</numerusform>
            <numerusform>Tempo: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Electron flux: 1 electron per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label: the units in words, no abbreviations.</extracomment>
        <translation>Fluxo de elétrons: 1 elétron por segundo por centímetro quadrado</translation>
    </message>
    <message numerus="yes">
        <source>Electron flux: %n electrons per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label; %n is the flux.</extracomment>
        <translation>
            <numerusform>Fluxo de elétrons: %n elétrons por segundo por centímetro quadrado</numerusform>
            <numerusform>Fluxo de elétrons: %n elétrons por segundo por centímetro quadrado</numerusform>
        </translation>
    </message>
    <message>
        <source>The area of the image is 1 square centimetre</source>
        <extracomment>What a screen reader says for the label &quot;The area of the image is 1 cm^2&quot;.</extracomment>
        <translation>A área da imagem é de 1 centímetro quadrado</translation>
    </message>
    <message>
        <source>1 electron on the screen</source>
        <extracomment>The detection screen&apos;s tooltip and what a screen reader says of it.</extracomment>
        <translation>1 elétron no anteparo</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons on the screen</source>
        <extracomment>The detection screen&apos;s tooltip; %n is the number of electrons on it.</extracomment>
        <translation>
            <numerusform>%n elétrons no anteparo</numerusform>
            <numerusform>%n elétrons no anteparo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tabelas CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupDescription</name>
    <message>
        <source>right beam blocked</source>
        <extracomment>The right beam is stopped, so only the left one reaches the screen.</extracomment>
        <translation>feixe direito bloqueado</translation>
    </message>
    <message>
        <source>left beam blocked</source>
        <extracomment>The left beam is stopped, so only the right one reaches the screen.</extracomment>
        <translation>feixe esquerdo bloqueado</translation>
    </message>
    <message>
        <source>which-way marked</source>
        <extracomment>A which-way detector marks which side of the biprism each electron passed.</extracomment>
        <translation>caminho marcado</translation>
    </message>
    <message numerus="yes">
        <source>%n fringes</source>
        <extracomment>The number of fringe periods across the screen, set by the biprism voltage.</extracomment>
        <translation>
            <numerusform>%n franja</numerusform>
            <numerusform>%n franjas</numerusform>
        </translation>
    </message>
    <message>
        <source>coherence %1</source>
        <extracomment>The fringes&apos; modulation V set by the source&apos;s size: 1 fully coherent, 0 no fringes.</extracomment>
        <translation>coerência %1</translation>
    </message>
    <message>
        <source>random arrivals</source>
        <extracomment>The electrons arrive at random times (a Poisson process), not a fixed count a tick.</extracomment>
        <translation>chegadas aleatórias</translation>
    </message>
    <message>
        <source>standard setup</source>
        <translation>montagem padrão</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One of the setups behind the electrons on the screen and how many it gave.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SetupHelp</name>
    <message>
        <source>&lt;h3&gt;Experiments&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Experiment setup…&lt;/b&gt; in the screen&apos;s menu opens a small panel where you block a beam, mark the electrons&apos; paths, change the biprism voltage or the source&apos;s size, or let the electrons arrive at random times. A change counts from the next electron on: the dots already there stay until Clear, so one screen can hold two setups, one after the other. The profile window then names the setups its electrons came from, and its &lt;b&gt;Keep as reference&lt;/b&gt; holds the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against. &lt;b&gt;Standard setup&lt;/b&gt; puts everything back.&lt;/p&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Choose &lt;i&gt;Left beam only&lt;/i&gt; or &lt;i&gt;Right beam only&lt;/i&gt; and run. About half as many electrons arrive as with both beams, and there are no fringes: they spread evenly over the screen. The blocker stops every electron it catches, half of them; those that pass came along one path only, and a single wave has nothing to interfere with. (The program idealises the single beam as uniform across the screen.) At a dark stripe both beams together bring %1 times the average number of electrons, one beam alone %2 times.&lt;/p&gt;&lt;p&gt;&lt;i&gt;For the class:&lt;/i&gt; Where the dark stripes are, does opening the second path give more electrons or fewer?&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;Choose &lt;i&gt;Both beams, marked by a which-way detector&lt;/i&gt;. All the electrons arrive, as many as with both beams open, but the fringes are gone. Each electron now carries a mark of the side it passed, so the two paths can be told apart, and paths that can be told apart do not interfere: the two beams&apos; electrons simply add up.&lt;/p&gt;&lt;p&gt;&lt;i&gt;For the class:&lt;/i&gt; Nothing stops the electrons, yet the stripes vanish. What has changed?&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Choose a voltage: the higher it is, the more fringes, closer together. The wire&apos;s field bends each beam by an angle that grows with the voltage, so the two virtual sources the beams seem to come from lie farther apart: their separation d grows in proportion to the voltage. The fringe spacing is λ·L/d, magnified onto the screen by the lenses, so it shrinks as the voltage grows: at the standard voltage there are %3 fringes %4 mm apart, at twice the voltage %5 fringes %6 mm apart. The screen always stays inside the region where the two beams overlap.&lt;/p&gt;&lt;p&gt;&lt;i&gt;For the class:&lt;/i&gt; If we double the voltage, how far apart are the stripes?&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;Choose a source size. A point source makes fringes whose dark stripes are black (visibility 1.0); the larger the source, the paler the stripes, until a very large source washes them out altogether (0). Each point of the source makes its own pattern, a little shifted from its neighbours&apos;; the more these are spread, the more the bright stripes of some fill the dark stripes of others. The visibility in the profile window measures it. (In a real microscope the washing-out also grows with the voltage; here the two are set apart, so you change one at a time.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;For the class:&lt;/i&gt; With a source so large that the fringes are gone, would waiting for more electrons bring them back?&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Choose &lt;i&gt;Random&lt;/i&gt; under Arrival times, set a low flux and run. The electrons no longer come at a steady beat: sometimes two close together, sometimes a long pause. Each leaves the source on its own, at a moment nothing decides in advance: a Poisson process. Each one appears on the screen at its own moment; the number in one second is random, on average the flux. &lt;b&gt;Add 1 el.&lt;/b&gt; still sends exactly one.&lt;/p&gt;&lt;p&gt;&lt;i&gt;For the class:&lt;/i&gt; If the electrons come one by one at random times, how can the stripes still build up?&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the experiment setup. &quot;For the class&quot; introduces a question a teacher can ask the students. λ is the electrons&apos; wavelength, L the distance from the two virtual sources to the screen, d their separation.</extracomment>
        <translation>&lt;h3&gt;Experimentos&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Montagem do experimento…&lt;/b&gt;, no menu do anteparo, abre um pequeno painel onde você bloqueia um feixe, marca os caminhos dos elétrons, muda a tensão no biprisma ou o tamanho da fonte, ou faz os elétrons chegarem em instantes aleatórios. Uma mudança vale a partir do próximo elétron: os pontos que já estão lá ficam até Limpar, de modo que um mesmo anteparo pode conter duas montagens, uma depois da outra. A janela do perfil então indica de quais montagens vieram os seus elétrons, e o botão &lt;b&gt;Manter como referência&lt;/b&gt; dessa janela guarda o histograma atual como contorno, mesmo depois de Limpar e de mudanças na montagem, para comparar com a próxima medição. &lt;b&gt;Montagem padrão&lt;/b&gt; volta tudo ao início.&lt;/p&gt;&lt;h4&gt;Um feixe bloqueado&lt;/h4&gt;&lt;p&gt;Escolha &lt;i&gt;Só o feixe esquerdo&lt;/i&gt; ou &lt;i&gt;Só o feixe direito&lt;/i&gt; e inicie. Chega mais ou menos a metade dos elétrons que chegam com os dois feixes, e não há franjas: eles se espalham uniformemente pelo anteparo. O bloqueador detém todos os elétrons que apanha, a metade deles; os que passam vieram por um só caminho, e uma onda sozinha não tem com o que interferir. (O programa idealiza o feixe único como uniforme em todo o anteparo.) Numa franja escura, os dois feixes juntos trazem %1 vezes o número médio de elétrons; um feixe sozinho, %2 vezes.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Para a turma:&lt;/i&gt; Onde estão as franjas escuras, abrir o segundo caminho traz mais elétrons ou menos?&lt;/p&gt;&lt;h4&gt;Por qual caminho?&lt;/h4&gt;&lt;p&gt;Escolha &lt;i&gt;Ambos os feixes, marcados por um detector de caminho&lt;/i&gt;. Todos os elétrons chegam, tantos quanto com os dois feixes abertos, mas as franjas desaparecem. Agora cada elétron leva uma marca do lado por onde passou, então os dois caminhos podem ser distinguidos — e caminhos distinguíveis não interferem: os elétrons dos dois feixes simplesmente se somam.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Para a turma:&lt;/i&gt; Nada detém os elétrons, e mesmo assim as franjas somem. O que mudou?&lt;/p&gt;&lt;h4&gt;A tensão no biprisma&lt;/h4&gt;&lt;p&gt;Escolha uma tensão: quanto maior ela for, mais franjas, e mais próximas umas das outras. O campo do fio desvia cada feixe de um ângulo que cresce com a tensão, de modo que as duas fontes virtuais de onde os feixes parecem vir ficam mais afastadas: a separação d entre elas cresce na proporção da tensão. O espaçamento das franjas é λ·L/d, ampliado sobre o anteparo pelas lentes, portanto diminui quando a tensão aumenta: na tensão padrão há %3 franjas separadas por %4 mm; com o dobro da tensão, %5 franjas separadas por %6 mm. O anteparo fica sempre dentro da região em que os dois feixes se sobrepõem.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Para a turma:&lt;/i&gt; Se dobrarmos a tensão, qual será a distância entre as franjas?&lt;/p&gt;&lt;h4&gt;Coerência: o tamanho da fonte&lt;/h4&gt;&lt;p&gt;Escolha um tamanho de fonte. Com uma fonte pontual, as franjas escuras são pretas (visibilidade 1,0); quanto maior a fonte, mais pálidas as franjas, até que uma fonte muito grande as apaga por completo (0). Cada ponto da fonte produz o seu próprio padrão, um pouco deslocado em relação ao dos vizinhos; quanto mais espalhados eles estão, mais as franjas claras de uns preenchem as franjas escuras de outros. A visibilidade na janela do perfil mede esse efeito. (Num microscópio real, esse apagamento também cresce com a tensão; aqui os dois estão separados, para que você mude um de cada vez.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Para a turma:&lt;/i&gt; Com uma fonte tão grande que as franjas desapareceram, esperar por mais elétrons as traria de volta?&lt;/p&gt;&lt;h4&gt;Instantes de chegada aleatórios&lt;/h4&gt;&lt;p&gt;Escolha &lt;i&gt;aleatórios&lt;/i&gt; em Instantes de chegada, ajuste um fluxo baixo e inicie. Os elétrons já não chegam num ritmo regular: às vezes dois bem próximos, às vezes uma longa pausa. Cada um sai da fonte por conta própria, num instante que nada decide de antemão: um processo de Poisson. Cada um aparece no anteparo no seu próprio instante; o número de elétrons em um segundo é aleatório, em média o fluxo. &lt;b&gt;+1 elétron&lt;/b&gt; continua enviando exatamente um.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Para a turma:&lt;/i&gt; Se os elétrons chegam um a um, em instantes aleatórios, como as franjas ainda conseguem se formar?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>&amp;Both beams (standard)</source>
        <extracomment>The biprism&apos;s two beams, left and right of its wire, both reaching the screen.</extracomment>
        <translation>&amp;Ambos os feixes (padrão)</translation>
    </message>
    <message>
        <source>The two beams overlap on the screen and interfere</source>
        <translation>Os dois feixes se sobrepõem no anteparo e interferem</translation>
    </message>
    <message>
        <source>&amp;Left beam only (right beam blocked)</source>
        <extracomment>A blocker stops the beam right of the wire; the left one alone reaches the screen.</extracomment>
        <translation>Só o feixe &amp;esquerdo (feixe direito bloqueado)</translation>
    </message>
    <message>
        <source>A blocker stops the right beam: half the electrons</source>
        <translation>Um bloqueador detém o feixe direito: metade dos elétrons</translation>
    </message>
    <message>
        <source>&amp;Right beam only (left beam blocked)</source>
        <extracomment>A blocker stops the beam left of the wire; the right one alone reaches the screen.</extracomment>
        <translation>Só o feixe &amp;direito (feixe esquerdo bloqueado)</translation>
    </message>
    <message>
        <source>A blocker stops the left beam: half the electrons</source>
        <translation>Um bloqueador detém o feixe esquerdo: metade dos elétrons</translation>
    </message>
    <message>
        <source>Both beams, &amp;marked by a which-way detector</source>
        <extracomment>Both beams reach the screen, but a which-way detector marks which side of the wire each electron passed, so the beams no longer interfere.</extracomment>
        <translation>Ambos os feixes, &amp;marcados por um detector de caminho</translation>
    </message>
    <message>
        <source>Each electron is marked with the side it passed: all of them arrive, no interference</source>
        <translation>Cada elétron fica marcado com o lado por onde passou: todos chegam, sem interferência</translation>
    </message>
    <message>
        <source>point source</source>
        <extracomment>The electron source&apos;s size, which sets how far the fringes are washed out.</extracomment>
        <translation>fonte pontual</translation>
    </message>
    <message>
        <source>small source</source>
        <translation>fonte pequena</translation>
    </message>
    <message>
        <source>medium source</source>
        <translation>fonte média</translation>
    </message>
    <message>
        <source>large source</source>
        <translation>fonte grande</translation>
    </message>
    <message>
        <source>very large source</source>
        <translation>fonte muito grande</translation>
    </message>
    <message numerus="yes">
        <source>×%1 — %n fringes, %2 mm apart</source>
        <extracomment>The biprism voltage relative to the standard one, the number of fringe periods across the screen it gives, and their spacing on the screen.</extracomment>
        <translation>
            <numerusform>×%1 — %n franja, espaçamento de %2 mm</numerusform>
            <numerusform>×%1 — %n franjas, espaçamento de %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source> (standard)</source>
        <extracomment>Marks the choice of the standard experiment.</extracomment>
        <translation> (padrão)</translation>
    </message>
    <message>
        <source>%1 — visibility %2</source>
        <extracomment>A source size and the fringes&apos; visibility V it gives (1 for a point source, 0 for no fringes at all).</extracomment>
        <translation>%1 — visibilidade %2</translation>
    </message>
    <message>
        <source>×%1</source>
        <extracomment>The biprism voltage relative to the standard one, &quot;×2&quot;, while &quot;Predict first&quot; hides the fringes it gives.</extracomment>
        <translation>×%1</translation>
    </message>
</context>
<context>
    <name>TBuildUpDialog</name>
    <message>
        <source>Build-up series</source>
        <translation>Série de formação</translation>
    </message>
    <message>
        <source>A picture of the screen at each of these &amp;electron counts:</source>
        <translation>Uma imagem do anteparo em cada uma destas &amp;quantidades de elétrons:</translation>
    </message>
    <message>
        <source>Electron counts</source>
        <translation>Quantidades de elétrons</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the build-up series.</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>The screen shows %1. A build-up series starts on a blank screen: clear it now?</source>
        <translation>O anteparo mostra %1. Uma série de formação começa com o anteparo vazio: limpar agora?</translation>
    </message>
    <message>
        <source>Clear and &amp;start</source>
        <translation>Limpar e &amp;iniciar</translation>
    </message>
    <message>
        <source>Rising from left to right, from %1 to %2, separated by commas, each written without thousands separators (3000, not 3,000). Start clears the screen as Clear does and runs at the current flux; the run stops at the last count.</source>
        <extracomment>%1 and %2 are the smallest and largest counts. Name the Clear button by its caption. A thousands separator (a comma, a point or a space) splits a count in two, so the example shows the separator your language writes.</extracomment>
        <translation>Crescentes da esquerda para a direita, de %1 a %2, separadas por vírgulas e sem separador de milhar (3000, não 3.000). Iniciar limpa o anteparo como o botão Limpar e dispara os elétrons com o fluxo atual; a série para na última quantidade.</translation>
    </message>
</context>
<context>
    <name>TBuildUpView</name>
    <message>
        <source>Build-up series</source>
        <translation>Série de formação</translation>
    </message>
    <message>
        <source>Pictures of the screen at %1 electrons</source>
        <extracomment>What a screen reader says of the pictures; %1 lists the counts, &quot;10, 100, 3000&quot;.</extracomment>
        <translation>Imagens do anteparo com %1 elétrons</translation>
    </message>
</context>
<context>
    <name>TBuildUpWindow</name>
    <message>
        <source>Velmora — build-up series</source>
        <translation>Velmora — série de formação</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Saves the pictures side by side as one PNG.</extracomment>
        <translation>&amp;Salvar…</translation>
    </message>
    <message>
        <source>Save for &amp;printing…</source>
        <extracomment>Saves them inverted (black dots on white), each with its readouts.</extracomment>
        <translation>Salvar para &amp;impressão…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Detection screen</source>
        <extracomment>The black area where the electrons arrive, as a screen reader names it.</extracomment>
        <translation>Anteparo de detecção</translation>
    </message>
    <message>
        <source>The area of the image is 1 cm^2</source>
        <extracomment>The label above the detection screen, at its left; it must end before the time label.</extracomment>
        <translation>A área da imagem é de 1 cm²</translation>
    </message>
    <message>
        <source>Electron flux</source>
        <extracomment>The arrow button that raises and lowers the flux, as a screen reader names it.</extracomment>
        <translation>Fluxo de elétrons</translation>
    </message>
    <message>
        <source>Add 1 el.</source>
        <extracomment>A button 107 pixels wide: sends one electron. Shorten as &quot;el.&quot; does.</extracomment>
        <translation>+1 elétron</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).</extracomment>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A button 75 pixels wide: starts the stream of electrons.</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A button 75 pixels wide: stops the stream of electrons.</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide: blanks the detection screen and sets the time to zero.</extracomment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Add one electron</source>
        <translation>Adicionar um elétron</translation>
    </message>
    <message>
        <source>Sends a single electron to the screen</source>
        <translation>Envia um único elétron ao anteparo</translation>
    </message>
    <message>
        <source>Step one second</source>
        <translation>Avançar um segundo</translation>
    </message>
    <message>
        <source>Adds one simulated second of electrons at once</source>
        <translation>Acrescenta de uma vez os elétrons de um segundo simulado</translation>
    </message>
    <message>
        <source>Starts the stream of electrons</source>
        <translation>Inicia a emissão contínua de elétrons</translation>
    </message>
    <message>
        <source>Stops the stream of electrons</source>
        <translation>Interrompe a emissão de elétrons</translation>
    </message>
    <message>
        <source>Blanks the screen and sets the time to zero</source>
        <translation>Limpa o anteparo e zera o tempo</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Não há temporizadores suficientes disponíveis</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <extracomment>The screen menu&apos;s submenu that lists the languages.</extracomment>
        <translation>I&amp;dioma</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <extracomment>The first item of the Language submenu: the language of the computer&apos;s own settings.</extracomment>
        <translation>Idioma do &amp;sistema</translation>
    </message>
</context>
<context>
    <name>TPaperMenu</name>
    <message>
        <source>&amp;A4…</source>
        <extracomment>A paper size in a menu; the dots say a file dialog or the print dialog follows.</extracomment>
        <translation>&amp;A4…</translation>
    </message>
    <message>
        <source>&amp;Letter…</source>
        <extracomment>The US paper size, 8.5 × 11 inches, in a menu.</extracomment>
        <translation>&amp;Carta…</translation>
    </message>
</context>
<context>
    <name>TProfilePlot</name>
    <message>
        <source>Intensity profile</source>
        <extracomment>The plot as a screen reader names it.</extracomment>
        <translation>Perfil de intensidade</translation>
    </message>
    <message>
        <source>X on the detection screen (mm)</source>
        <extracomment>The horizontal axis&apos;s title: the position across the detection screen in millimetres.</extracomment>
        <translation>X no anteparo de detecção (mm)</translation>
    </message>
    <message>
        <source>electrons per mm</source>
        <extracomment>The vertical axis&apos;s title: the bars&apos; heights, electrons per millimetre of the screen.</extracomment>
        <translation>elétrons por mm</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>The legend&apos;s name for the bars: the electrons counted (detector hits).</extracomment>
        <translation>impactos</translation>
    </message>
</context>
<context>
    <name>TProfileWindow</name>
    <message>
        <source>Velmora — intensity profile</source>
        <extracomment>The profile window&apos;s title.</extracomment>
        <translation>Velmora — perfil de intensidade</translation>
    </message>
    <message>
        <source>theory: each setup&apos;s pattern for its electrons, added</source>
        <extracomment>The legend of the expected curve of a screen whose electrons came from several setups: each setup&apos;s own pattern for the electrons it gave, added up.</extracomment>
        <translation>teoria: soma dos padrões de cada montagem para os seus elétrons</translation>
    </message>
    <message>
        <source>theory N/W: no fringes</source>
        <extracomment>The legend of the expected curve where the electrons spread evenly, without fringes.</extracomment>
        <translation>teoria N/W: sem franjas</translation>
    </message>
    <message>
        <source>theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</source>
        <extracomment>The legend&apos;s name for the curve: N electrons on a screen W wide, x across it, the bright zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes. Translate &quot;theory&quot; only.</extracomment>
        <translation>teoria (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</translation>
    </message>
    <message>
        <source>no fringes (%1; none expected)</source>
        <extracomment>Said where the setup (a blocked beam, a which-way marker, a very large source) makes no fringes at all, so more electrons will not bring them. %1 is the electron count, &quot;5000 electrons&quot;.</extracomment>
        <translation>sem franjas (%1; nenhuma esperada)</translation>
    </message>
    <message>
        <source>N = %1 electrons, W = %2 mm</source>
        <comment>several setups</comment>
        <extracomment>Under the legend: N is the sum of the electrons each setup gave, as &quot;498 + 502&quot;; %2 the screen&apos;s width W in mm.</extracomment>
        <translation>N = %1 elétrons, W = %2 mm</translation>
    </message>
    <message>
        <source>N = 1 electron, W = %1 mm</source>
        <extracomment>Under the legend: what N and W in the curve&apos;s formula stand for now.</extracomment>
        <translation>N = 1 elétron, W = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>N = %n electrons, W = %1 mm</source>
        <extracomment>Under the legend, for N other than one; %n is N, %1 the screen&apos;s width W in mm.</extracomment>
        <translation>
            <numerusform>N = %n elétrons, W = %1 mm</numerusform>
            <numerusform>N = %n elétrons, W = %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>&amp;Copiar gráfico</translation>
    </message>
    <message>
        <source>Copies the plot to the clipboard as a picture</source>
        <translation>Copia o gráfico como imagem para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Save plot…</source>
        <translation>&amp;Salvar gráfico…</translation>
    </message>
    <message>
        <source>Saves the plot as a PNG picture</source>
        <translation>Salva o gráfico como imagem PNG</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Salvar &amp;dados…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts and the theory as a CSV table for a spreadsheet</source>
        <translation>Salva as contagens de cada intervalo e a teoria como tabela CSV para uma planilha</translation>
    </message>
    <message>
        <source>Remove &amp;reference</source>
        <extracomment>The reference is a histogram kept as an outline, to compare a later run against.</extracomment>
        <translation>Remover &amp;referência</translation>
    </message>
    <message>
        <source>Keep as &amp;reference</source>
        <translation>Manter como &amp;referência</translation>
    </message>
    <message>
        <source>Removes the outline of the kept histogram</source>
        <translation>Remove o contorno do histograma guardado</translation>
    </message>
    <message>
        <source>Keeps the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against</source>
        <translation>Guarda o histograma atual como contorno, mesmo depois de Limpar e de mudanças na montagem, para comparar com a próxima medição</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run.</extracomment>
        <translation>referência: %1</translation>
    </message>
    <message>
        <source>no fringes (none expected)</source>
        <extracomment>The profile&apos;s headline, after the electron count, where the setup makes no fringes at all (a blocked beam, a which-way marker, a very large source).</extracomment>
        <translation>sem franjas (nenhuma esperada)</translation>
    </message>
    <message>
        <source>no fringes detectable yet</source>
        <extracomment>The profile&apos;s headline, after the electron count, while the hits cannot yet be told from a screen without fringes.</extracomment>
        <translation>ainda não há franjas detectáveis</translation>
    </message>
    <message>
        <source>period %1 mm</source>
        <extracomment>The fringe period measured from the hits, with its standard error: &quot;3.45 ± 0.02&quot;; mm is millimetres. The distance from one bright fringe to the next on the screen.</extracomment>
        <translation>período %1 mm</translation>
    </message>
    <message>
        <source>Save data for s&amp;tudents…</source>
        <extracomment>On the plot&apos;s menu: the saved table without the answers, for a worksheet.</extracomment>
        <translation>Salvar dados para os a&amp;lunos…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts alone, without the measured visibility and period, the theory or the setup, for a worksheet</source>
        <translation>Salva só as contagens de cada intervalo, sem a visibilidade e o período medidos, a teoria ou a montagem, para uma folha de exercícios</translation>
    </message>
    <message>
        <source>reference: %1, scaled to %2</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run, drawn for the electrons on the screen now: &quot;reference: 20000 electrons, scaled to 20 electrons&quot;.</extracomment>
        <translation>referência: %1, em escala para %2</translation>
    </message>
    <message>
        <source>Re&amp;veal the answers</source>
        <extracomment>A button of the profile while &quot;Predict first&quot; hides the theory and the measured numbers: shows them again, in every window.</extracomment>
        <translation>&amp;Exibir respostas</translation>
    </message>
</context>
<context>
    <name>TProjectorView</name>
    <message>
        <source>● Running</source>
        <extracomment>The projector view&apos;s running state, in large letters at the top right; keep the sign.</extracomment>
        <translation>● Em andamento</translation>
    </message>
    <message>
        <source>■ Stopped</source>
        <translation>■ Parado</translation>
    </message>
    <message>
        <source>Velmora — projector view</source>
        <extracomment>The projector view&apos;s title, which the task bar shows.</extracomment>
        <translation>Velmora — modo projetor</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Modo projetor</translation>
    </message>
</context>
<context>
    <name>TSetupPanel</name>
    <message>
        <source>Velmora — experiment setup</source>
        <translation>Velmora — montagem do experimento</translation>
    </message>
    <message>
        <source>Beams</source>
        <extracomment>Which of the biprism&apos;s two beams reach the detection screen.</extracomment>
        <translation>Feixes</translation>
    </message>
    <message>
        <source>Biprism voltage</source>
        <extracomment>The voltage on the biprism&apos;s wire; a higher one bends the beams more.</extracomment>
        <translation>Tensão no biprisma</translation>
    </message>
    <message>
        <source>A higher voltage gives more fringes, closer together</source>
        <translation>Uma tensão maior dá mais franjas, mais próximas umas das outras</translation>
    </message>
    <message>
        <source>Biprism &amp;voltage:</source>
        <extracomment>The form&apos;s label before the voltage&apos;s choices.</extracomment>
        <translation>&amp;Tensão no biprisma:</translation>
    </message>
    <message>
        <source>Coherence, by the source&apos;s size</source>
        <extracomment>How coherent the electrons are, set by the source&apos;s size.</extracomment>
        <translation>Coerência, pelo tamanho da fonte</translation>
    </message>
    <message>
        <source>A larger source washes the fringes out</source>
        <translation>Uma fonte maior esmaece as franjas</translation>
    </message>
    <message>
        <source>&amp;Coherence:</source>
        <translation>&amp;Coerência:</translation>
    </message>
    <message>
        <source>regular: the flux&apos;s count every tick (standard)</source>
        <extracomment>Arrivals at a steady beat: each timer tick brings the count the flux gives.</extracomment>
        <translation>regulares: a cada intervalo, a quantidade dada pelo fluxo (padrão)</translation>
    </message>
    <message>
        <source>random: a Poisson process at the flux</source>
        <extracomment>Arrivals at random times, a Poisson process at the set flux.</extracomment>
        <translation>aleatórios: processo de Poisson com o fluxo ajustado</translation>
    </message>
    <message>
        <source>Arrival times</source>
        <extracomment>When the electrons arrive at the screen: at a steady beat or at random.</extracomment>
        <translation>Instantes de chegada</translation>
    </message>
    <message>
        <source>Random times show the electrons&apos; arrivals as chance</source>
        <translation>Instantes aleatórios mostram que a chegada dos elétrons é obra do acaso</translation>
    </message>
    <message>
        <source>&amp;Arrival times:</source>
        <translation>&amp;Instantes de chegada:</translation>
    </message>
    <message>
        <source>&amp;Standard setup</source>
        <extracomment>Puts every choice back to the standard experiment.</extracomment>
        <translation>Montagem &amp;padrão</translation>
    </message>
    <message>
        <source>Both beams, the standard voltage and source, regular arrivals</source>
        <translation>Ambos os feixes, tensão e fonte padrão, chegadas regulares</translation>
    </message>
</context>
<context>
    <name>TVolumeMenu</name>
    <message>
        <source>Sou&amp;nd (no audio device)</source>
        <extracomment>Menu item, checked while each electron is heard as a click.</extracomment>
        <translation>Som dos &amp;elétrons (sem dispositivo de áudio)</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>Som dos &amp;elétrons</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <extracomment>The screen menu&apos;s submenu with the loudness of the clicks.</extracomment>
        <translation>Vol&amp;ume</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <extracomment>Items of the Volume submenu, from the softest to the loudest.</extracomment>
        <translation>&amp;Baixo</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Médio</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Alto</translation>
    </message>
</context>
<context>
    <name>TeacherActions</name>
    <message>
        <source>&amp;Copy picture</source>
        <extracomment>Menu item: copies the picture of the detection screen to the clipboard.</extracomment>
        <translation>&amp;Copiar imagem</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Salvar imagem…</translation>
    </message>
    <message>
        <source>Save picture for &amp;printing…</source>
        <extracomment>Menu item: saves the picture inverted (black dots on white) with a caption.</extracomment>
        <translation>Salvar imagem para &amp;impressão…</translation>
    </message>
    <message>
        <source>&amp;Experiment setup…</source>
        <extracomment>Menu item: opens the panel that chooses the beams, the biprism voltage, the source&apos;s coherence and the arrival times.</extracomment>
        <translation>&amp;Montagem do experimento…</translation>
    </message>
    <message>
        <source>&amp;Intensity profile</source>
        <extracomment>Menu item: opens the window with the histogram of the hits across the screen.</extracomment>
        <translation>&amp;Perfil de intensidade</translation>
    </message>
    <message>
        <source>&amp;Build-up series…</source>
        <extracomment>Menu item: pictures of one screen at growing electron counts.</extracomment>
        <translation>Série de &amp;formação…</translation>
    </message>
    <message>
        <source>Projector &amp;view</source>
        <extracomment>Menu item: the detection screen full screen, for a projector.</extracomment>
        <translation>Modo pro&amp;jetor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre o Velmora</translation>
    </message>
    <message>
        <source>Picture &amp;type</source>
        <extracomment>Submenu, and the build-up series dialog&apos;s choice: whether the pictures show the dots as the screen does, or the exposure, each pixel as bright as the electrons that hit it.</extracomment>
        <translation>&amp;Tipo de imagem</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <extracomment>A picture&apos;s look: a white dot for each electron, as the screen shows them.</extracomment>
        <translation>&amp;Pontos</translation>
    </message>
    <message>
        <source>E&amp;xposure</source>
        <extracomment>A picture&apos;s look: each pixel as bright as the electrons that hit it, as on a film.</extracomment>
        <translation>&amp;Exposição</translation>
    </message>
    <message>
        <source>Predict &amp;first</source>
        <extracomment>Menu item, a switch: hides the theory curve, the measured numbers and the teacher&apos;s notes so that the students predict the pattern before they see the answers.</extracomment>
        <translation>Pre&amp;ver primeiro</translation>
    </message>
    <message>
        <source>Reveal the ans&amp;wers</source>
        <extracomment>Menu item: shows again everything &quot;Predict first&quot; hides, in every window.</extracomment>
        <translation>Exi&amp;bir respostas</translation>
    </message>
</context>
<context>
    <name>TeacherNotes</name>
    <message>
        <source>&lt;h3&gt;Notes for the teacher&lt;/h3&gt;&lt;p&gt;The answers to the questions &lt;i&gt;For the class&lt;/i&gt; on the Help page, with the numbers behind them. The Help page itself gives no answers, so it can be shown or handed out to the students as it is.&lt;/p&gt;&lt;h4&gt;The numbers of the standard experiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe periods across its %12 mm.&lt;/li&gt;&lt;li&gt;Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average number of electrons; one beam alone gives %16 times the average everywhere.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Fewer. With one beam a dark stripe gets %16 times the average, with both beams only %15 times, while a bright stripe gets %14 times. Opening the second path takes electrons away from the dark stripes and brings them to the bright ones; over the whole screen twice as many arrive. It is the two waves that add, not the two beams&apos; counts: the chance of a hit follows the square of their sum.&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;The paths can now be told apart. Nothing stops or slows the electrons, but each one carries a record of the side it passed, and paths that can be told apart do not interfere, whether or not anyone reads the record. The two beams&apos; counts then simply add: %16 + %16 times the average everywhere, all the electrons and no fringes.&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing is %21 mm, %22 periods.&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;No. The source sets the visibility, not the number of electrons: every electron lands by the same washed-out pattern. More electrons only measure the visibility more precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it ten times smaller. Where the source washes the fringes out altogether, the profile says that none are expected.&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Where an electron lands depends only on its own wave, not on when it comes or on the others: there is only one in the apparatus at a time, so each interferes only with itself. Regular or random, the same pattern builds up. At random times the number in one second follows a Poisson distribution, on average the flux and spread by about its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between electrons last 1 s on average.&lt;/p&gt;</source>
        <extracomment>The help&apos;s page for the teacher, in HTML: the answers to the questions &quot;For the class&quot; of the help&apos;s sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the screen in mm, %11 the number of fringes, %12 the screen&apos;s width in mm, %13 the visibility, %14 and %15 a bright and a dark stripe&apos;s share of the average, %16 one beam&apos;s share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage, %21 and %22 the spacing and fringes at half the voltage.</extracomment>
        <translation>&lt;h3&gt;Notas para o professor&lt;/h3&gt;&lt;p&gt;As respostas às perguntas &lt;i&gt;Para a turma&lt;/i&gt; da página Ajuda, com os números por trás delas. A página Ajuda em si não dá respostas, então pode ser mostrada ou entregue aos alunos como está.&lt;/p&gt;&lt;h4&gt;Os números do experimento padrão&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Elétrons de %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Fonte–biprisma %4 mm, cada feixe desviado de %5 µrad, fontes virtuais separadas por d = %6 µm, L = %7 mm; λ·L/d = %8 µm, ampliado %9 vezes: %10 mm no anteparo, %11 períodos de franjas nos seus %12 mm.&lt;/li&gt;&lt;li&gt;Visibilidade %13: uma franja clara recebe %14 vezes e uma escura %15 vezes o número médio de elétrons; um feixe sozinho dá %16 vezes a média em toda parte.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Um feixe bloqueado&lt;/h4&gt;&lt;p&gt;Menos. Com um feixe, uma franja escura recebe %16 vezes a média; com os dois, só %15 vezes, enquanto uma franja clara recebe %14 vezes. Abrir o segundo caminho tira elétrons das franjas escuras e os leva às claras; no anteparo inteiro chegam o dobro. O que se soma são as duas ondas, não as contagens dos dois feixes: a probabilidade de impacto segue o quadrado da soma delas.&lt;/p&gt;&lt;h4&gt;Qual caminho?&lt;/h4&gt;&lt;p&gt;Agora os caminhos podem ser distinguidos. Nada para nem freia os elétrons, mas cada um carrega um registro do lado por onde passou, e caminhos distinguíveis não interferem, quer alguém leia o registro, quer não. As contagens dos dois feixes então simplesmente se somam: %16 + %16 vezes a média em toda parte, todos os elétrons e nenhuma franja.&lt;/p&gt;&lt;h4&gt;A tensão no biprisma&lt;/h4&gt;&lt;p&gt;Pela metade. Com o dobro da tensão cada feixe é desviado de %17 µrad, as fontes virtuais ficam a %18 µm uma da outra e o espaçamento λ·L/d cai pela metade: %19 mm no anteparo em vez de %10 mm, %20 períodos em vez de %11. Com metade da tensão o espaçamento é %21 mm, %22 períodos.&lt;/p&gt;&lt;h4&gt;Coerência: o tamanho da fonte&lt;/h4&gt;&lt;p&gt;Não. Quem fixa a visibilidade é a fonte, não o número de elétrons: cada elétron chega segundo o mesmo padrão apagado. Mais elétrons só medem a visibilidade com mais precisão; o seu erro diminui como 1/√N, então cem vezes mais elétrons o tornam dez vezes menor. Onde a fonte apaga as franjas por completo, o perfil informa que não se espera nenhuma.&lt;/p&gt;&lt;h4&gt;Instantes de chegada aleatórios&lt;/h4&gt;&lt;p&gt;Onde um elétron cai depende só da sua própria onda, não de quando ele chega nem dos outros: só há um de cada vez no aparelho, então cada um interfere só consigo mesmo. Regulares ou aleatórios, forma-se o mesmo padrão. Com instantes aleatórios, o número de elétrons em um segundo segue uma distribuição de Poisson: em média o fluxo, com uma dispersão de cerca da sua raiz quadrada (com fluxo 100, cerca de 100 ± 10); com fluxo 1, as pausas entre os elétrons duram em média 1 s.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>the pages could not be made</source>
        <translation>não foi possível criar as páginas</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>The scale bar&apos;s label under a printed picture: %1 millimetres of the detection screen.</extracomment>
        <translation>%1 mm</translation>
    </message>
</context>
<context>
    <name>WorksheetPdf</name>
    <message>
        <source>Could not save the PDF as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível salvar o PDF como %1: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <extracomment>An error box&apos;s text: %1 is the reason printing failed.</extracomment>
        <translation>Não foi possível imprimir: %1</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <extracomment>Menu item and button: a submenu of paper sizes follows.</extracomment>
        <translation>Sa&amp;lvar como PDF</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <extracomment>Menu item and button: prints through the system&apos;s print dialog.</extracomment>
        <translation>Imp&amp;rimir…</translation>
    </message>
</context>
</TS>
