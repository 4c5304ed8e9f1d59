<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Electron biprism simulation: interference fringes from single electron hits.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Velmora developers&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;the GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (built with Qt %4)&lt;/p&gt;</source>
        <extracomment>The About box&apos;s text, in HTML. %1 is the program&apos;s name, %2 its version, %3 and %4 Qt&apos;s versions. The licence&apos;s name and the link stay as they are.</extracomment>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Simulation du biprisme électronique&#xa0;: des franges d’interférence formées par des impacts d’électrons un à un.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Les développeurs de Velmora&lt;/p&gt;&lt;p&gt;Licence&#xa0;: GPL-3.0-or-later. %1 est un logiciel libre&#xa0;: vous pouvez le redistribuer et/ou le modifier selon les termes de la licence publique générale GNU (GNU General Public License) telle que publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure. Il est fourni SANS AUCUNE GARANTIE. Voir &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;la GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (compilé avec Qt %4)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Flux up</source>
        <extracomment>The upper and lower halves of the flux&apos;s arrow button, as a screen reader names them.</extracomment>
        <translation>Augmenter le flux</translation>
    </message>
    <message>
        <source>Flux down</source>
        <translation>Diminuer le flux</translation>
    </message>
    <message>
        <source>Raises the electron flux one step</source>
        <translation>Augmente le flux d’électrons d’un cran</translation>
    </message>
    <message>
        <source>Lowers the electron flux one step</source>
        <translation>Diminue le flux d’électrons d’un cran</translation>
    </message>
    <message>
        <source>Pattern</source>
        <extracomment>What a screen reader calls the description of the dots&apos; pattern on the detection screen.</extracomment>
        <translation>Figure</translation>
    </message>
</context>
<context>
    <name>BuildUpSeries</name>
    <message>
        <source>Enter the electron counts, for example 10, 100, 3000.</source>
        <translation>Saisissez les nombres d’électrons, par exemple 10, 100, 3000.</translation>
    </message>
    <message>
        <source>A series has at most %1 counts; these are %2.</source>
        <translation>Une série compte au plus %1 nombres&#x202f;; vous en avez saisi %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of electrons.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier d’électrons.</translation>
    </message>
    <message>
        <source>Each count must be from %1 to %2; %3 is not.</source>
        <translation>Chaque nombre doit être compris entre %1 et %2&#x202f;; ce n’est pas le cas de %3.</translation>
    </message>
    <message>
        <source>The counts must rise from left to right, but %1 follows %2.</source>
        <translation>Les nombres doivent croître de gauche à droite, or %1 suit %2.</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>The caption under each picture of a series: N, the number of electrons on it, is %1.</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>Save build-up series</source>
        <translation>Enregistrer la série d’accumulation</translation>
    </message>
    <message>
        <source>Save build-up series for printing</source>
        <translation>Enregistrer la série d’accumulation pour l’impression</translation>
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
        <translation>Image %1 sur %2, %3 sur %4 électrons, encore environ %5</translation>
    </message>
</context>
<context>
    <name>HandlerErrors</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no message of its own.</extracomment>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <extracomment>The help window&apos;s title.</extracomment>
        <translation>Aide de Velmora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What you see&lt;/h3&gt;&lt;p&gt;The black area is the detection screen of the experiment. It stands for 1 cm² of a real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is one electron that hit the screen.&lt;/p&gt;&lt;h3&gt;The biprism&lt;/h3&gt;&lt;p&gt;The biprism is a thin positively charged wire between two earthed plates. The electron&apos;s wave passes on both sides of the wire, and the wire&apos;s field bends the two parts towards each other, so that they overlap on the screen.&lt;/p&gt;&lt;h3&gt;The pattern&lt;/h3&gt;&lt;p&gt;Each electron goes through the biprism as a wave along two paths at once. Behind it the two waves overlap: where they add up, electrons arrive often; where they cancel, rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) across the screen, one every %4 mm. Counting the half stripes at the two edges, there are %5 bright stripes and %3 dark ones.&lt;/p&gt;&lt;p&gt;The fringes&apos; visibility is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. A bright stripe gets %8 times, a dark stripe %9 times the average number of electrons, so bright stripes are %10 times as bright as dark ones. The dark stripes are not black because the source of the electrons is not a point: waves from different points of it make patterns that are a little shifted, and together they wash the dark stripes partly out (partial coherence). So the source&apos;s coherence sets the visibility: the smaller the source, the closer the visibility comes to 1.&lt;/p&gt;&lt;p&gt;Where a single electron lands is random: one dot tells you nothing about the pattern. Only many random hits, each more likely where the wave is strong, build up the fringes. With ten electrons you see no pattern, with a few thousand the stripes are clear.&lt;/p&gt;&lt;p&gt;There is never more than one electron in the apparatus at a time. Even at %11 electrons per second they are on average %12 µs apart, and each one spends only a few nanoseconds on its way through the microscope. So each dot is one electron on its own, arriving at one place at random, and yet the pattern builds up.&lt;/p&gt;</source>
        <extracomment>The help&apos;s first sections, in HTML. %1 … %12 are numbers the program fills in.</extracomment>
        <translation>&lt;h3&gt;Ce que vous voyez&lt;/h3&gt;&lt;p&gt;La zone noire est l’écran de détection de l’expérience. Elle représente 1 cm² d’un véritable écran placé derrière un biprisme électronique&#xa0;: %1 mm de large et %2 mm de haut. Chaque point blanc est un électron qui a frappé l’écran.&lt;/p&gt;&lt;h3&gt;Le biprisme&lt;/h3&gt;&lt;p&gt;Le biprisme est un fil fin chargé positivement, tendu entre deux plaques reliées à la terre. L’onde de l’électron passe des deux côtés du fil, et le champ électrique du fil rabat les deux parties l’une vers l’autre, si bien qu’elles se superposent sur l’écran.&lt;/p&gt;&lt;h3&gt;La figure d’interférence&lt;/h3&gt;&lt;p&gt;Chaque électron traverse le biprisme sous forme d’onde, par deux chemins à la fois. Derrière, les deux ondes se superposent&#xa0;: là où elles s’ajoutent, les électrons arrivent souvent&#x202f;; là où elles s’annulent, rarement. Ces interférences à deux ondes dessinent sur la largeur de l’écran %3 périodes de franges, faites chacune d’une frange brillante et d’une frange sombre&#xa0;: l’interfrange vaut %4 mm. En comptant les demi-franges des deux bords, on voit %5 franges brillantes et %3 franges sombres.&lt;/p&gt;&lt;p&gt;Le contraste des franges vaut %6 (%7&#xa0;%)&#xa0;: (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. Une frange brillante reçoit %8 fois, une frange sombre %9 fois le nombre moyen d’électrons&#xa0;: les franges brillantes sont donc %10 fois plus intenses que les sombres. Les franges sombres ne sont pas noires, car la source d’électrons n’est pas ponctuelle&#xa0;: les ondes issues de ses différents points produisent des figures légèrement décalées, qui ensemble brouillent en partie les franges sombres (cohérence partielle). La cohérence de la source fixe donc le contraste&#xa0;: plus la source est petite, plus il s’approche de 1.&lt;/p&gt;&lt;p&gt;L’endroit où arrive un électron isolé est aléatoire&#xa0;: un point seul ne dit rien de la figure. Seuls de nombreux impacts aléatoires, chacun plus probable là où l’onde est intense, font apparaître les franges. Avec dix électrons, on ne voit aucune figure&#x202f;; avec quelques milliers, les franges sont nettes.&lt;/p&gt;&lt;p&gt;Il n’y a jamais plus d’un électron à la fois dans l’appareil. Même à %11 électrons par seconde, deux électrons sont séparés en moyenne de %12 µs, et chacun ne met que quelques nanosecondes à traverser le microscope. Chaque point est donc un électron seul, arrivé en un endroit dû au hasard, et pourtant la figure se construit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The electrons&apos; wavelength&lt;/h3&gt;&lt;p&gt;The program stands for electrons accelerated through %1 kV, as in the classic experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p follows from relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, with m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) would give %4 pm.)&lt;/p&gt;&lt;p&gt;The source lies %5 mm in front of the biprism, whose field deflects each beam by %6 µrad towards the other. So the beams seem to come from two virtual sources d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and the microscope&apos;s lenses magnify them %11 times onto the screen: %10 µm · %11 = %12 mm, the spacing of the %13 fringes you see.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the wavelength, in HTML. %1 is the energy in keV (the voltage in kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without relativity, %5 the source&apos;s distance to the biprism in mm, %6 the deflection in µrad, %7 the virtual sources&apos; separation d in µm, %8 the distance from the biprism to the plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm, %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes. &quot;de Broglie&quot; is the physicist&apos;s name.</extracomment>
        <translation>&lt;h3&gt;La longueur d’onde des électrons&lt;/h3&gt;&lt;p&gt;Le programme représente des électrons accélérés sous %1 kV, comme dans les expériences classiques&#xa0;: chacun a une énergie cinétique E de %1 keV. À cette vitesse, leur quantité de mouvement p se calcule de façon relativiste&#xa0;: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, avec m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Leur longueur d’onde de de Broglie vaut λ = h/p = h·c/(p·c) = %3 pm, avec h·c = 1240 keV·pm. (Sans la relativité, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) donnerait %4 pm.)&lt;/p&gt;&lt;p&gt;La source se trouve à %5 mm avant le biprisme, dont le champ dévie chaque faisceau de %6 µrad vers l’autre. Les faisceaux semblent donc provenir de deux sources virtuelles distantes de d = 2 · %5 mm · %6 µrad = %7 µm. Ils se superposent %8 mm après le biprisme, à L = %9 mm des sources virtuelles. Là, l’interfrange vaut λ·L/d = %10 µm, et les lentilles du microscope l’agrandissent %11 fois sur l’écran&#xa0;: %10 µm · %11 = %12 mm, l’interfrange des %13 franges que vous voyez.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <extracomment>A toggle button of the help window: shows the page with the answers to the questions for the class instead of the help.</extracomment>
        <translation>Notes pour l’enseignant</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dots and exposure&lt;/h3&gt;&lt;p&gt;On the screen each electron is a white dot. From some 70000 electrons on, the dots cover the bright stripes completely and they look plain white. &lt;b&gt;Exposure&lt;/b&gt; shows the same electrons as a film or a counting detector records them: each pixel is the brighter, the more electrons hit it, and the brightest pixel is white. The brightness follows the square root of the count, so the stripes keep their shape at any number of electrons, and the grain of chance stays visible. Choose it under &lt;b&gt;Picture type&lt;/b&gt; in the screen&apos;s menu for copying and saving a picture, in the &lt;b&gt;Build-up series&lt;/b&gt; dialog, and with &lt;b&gt;E&lt;/b&gt; in the projector view.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the exposure, in HTML. Name the menu items and the button by their translated captions, in &lt;b&gt;&lt;/b&gt;; E is the key&apos;s letter, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Points et exposition&lt;/h3&gt;&lt;p&gt;Sur l’écran, chaque électron est un point blanc. À partir de quelque 70000 électrons, les points couvrent entièrement les franges brillantes, qui paraissent simplement blanches. &lt;b&gt;Exposition&lt;/b&gt; montre les mêmes électrons comme les enregistre un film ou un détecteur à comptage : chaque pixel est d’autant plus lumineux que plus d’électrons l’ont atteint, et le pixel le plus lumineux est blanc. La luminosité suit la racine carrée du nombre, de sorte que les franges gardent leur forme pour tout nombre d’électrons et que le grain du hasard reste visible. Vous la choisissez sous &lt;b&gt;Type d’image&lt;/b&gt; dans le menu de l’écran pour copier et enregistrer une image, dans la boîte de dialogue &lt;b&gt;Série d’accumulation&lt;/b&gt; et avec &lt;b&gt;E&lt;/b&gt; en mode vidéoprojecteur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; starts a steady stream of electrons; &lt;b&gt;Stop&lt;/b&gt; stops it. The electrons come at regular times: a simplification, since a real source sends them at random moments (see &lt;i&gt;Random arrival times&lt;/i&gt; below).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add 1 el.&lt;/b&gt; sends a single electron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; sends one second&apos;s worth of electrons at once; the time moves on by one second.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear&lt;/b&gt; wipes the screen and sets the time back to 0; a running stream goes on.&lt;/li&gt;&lt;li&gt;The small &lt;b&gt;arrow button&lt;/b&gt; beside &lt;i&gt;Electron flux&lt;/i&gt; raises (upper half) or lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to %2. With one beam blocked only about half of them reach the screen. Hold it down to change the flux quickly.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Time&lt;/i&gt; shows the simulated seconds since the last Clear.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the buttons &lt;b&gt;Run&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Add 1 el.&lt;/b&gt; and &lt;b&gt;Step&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move the focus along all controls, the arrow button included, which Tab skips. On the arrow button, &lt;b&gt;Up&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; raises the flux and &lt;b&gt;Down&lt;/b&gt; lowers it.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menu key&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; or a right click on the screen opens the menu with all of these, saving a picture for printing and About.&lt;/li&gt;&lt;li&gt;In the projector view: &lt;b&gt;Space&lt;/b&gt; runs or stops, &lt;b&gt;S&lt;/b&gt; steps, &lt;b&gt;A&lt;/b&gt; adds one electron, &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; change the flux, &lt;b&gt;Delete&lt;/b&gt; clears, &lt;b&gt;F1&lt;/b&gt; shows this help, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;F11&lt;/b&gt; leaves it.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The intensity profile&lt;/h3&gt;&lt;p&gt;The profile window counts the electrons in narrow strips across the screen and draws the counts as bars: where the bars are high, many electrons arrived. A bar&apos;s height is its count per millimetre of the screen, so the narrower strips at the two edges stand as high as the others; below the bars is the position on the screen in mm. The curve is what the theory expects for the same number of electrons. The more electrons, the closer the bars come to the curve. Its buttons copy the plot, save it as a picture, and save the counts as a table for a spreadsheet.&lt;/p&gt;&lt;p&gt;The window gives the visibility measured from the hits only when the stripes are clearly more than chance: with only a few electrons, chance alone can make stripes that are not there, so the window shows a number only where noise alone would do so less than once in 100000 times. Until then it says that no fringes are detectable yet. The number comes with a range, for example 0.79 ± 0.02: among the screens that show a number, in about two of three the true visibility lies within it. Near 1 the range is lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.&lt;/p&gt;&lt;p&gt;The window also measures the fringe period, the distance from one bright stripe to the next, for example period %4 ± %7 mm, once noise alone would show a period less than once in 1000 times. The ± is one standard error: in about two of three measurements the true period lies between %5 and %6 mm. This is what you measure to find the wavelength: the period divided by the lenses&apos; magnification is λ·L/d.&lt;/p&gt;&lt;h3&gt;The build-up series&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Build-up series&lt;/b&gt; in the screen&apos;s menu takes pictures of one screen as it fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in the famous pictures of this experiment. &lt;b&gt;Start&lt;/b&gt; clears the screen and runs at the flux you set; each picture is taken the moment the screen holds exactly that many electrons, and the stream stops after the last. The pictures then stand side by side in a window, from where you can save them as one picture, or for printing. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt; or a maximise during a series ends it: the pictures taken so far still open side by side.&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the controls, the keys and the tools, in HTML. Name the buttons and menu items by their translated captions, in &lt;b&gt;&lt;/b&gt;. %1 and %2 are the flux&apos;s range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus and plus its error %7. S and A are the keys&apos; letters, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Les commandes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Lancer&lt;/b&gt; démarre un flot régulier d’électrons&#x202f;; &lt;b&gt;Arrêter&lt;/b&gt; l’interrompt. Les électrons arrivent à intervalles réguliers&#xa0;: c’est une simplification, car une vraie source les émet à des instants aléatoires (voir &lt;i&gt;Instants d’arrivée aléatoires&lt;/i&gt; plus bas).&lt;/li&gt;&lt;li&gt;&lt;b&gt;1 électron&lt;/b&gt; envoie un seul électron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Étape&lt;/b&gt; envoie d’un coup les électrons d’une seconde&#x202f;; le temps avance d’une seconde.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Effacer&lt;/b&gt; vide l’écran et remet le temps à 0&#x202f;; un flot en cours continue.&lt;/li&gt;&lt;li&gt;Le petit &lt;b&gt;bouton fléché&lt;/b&gt; à côté de &lt;i&gt;Flux&lt;/i&gt; augmente (moitié haute) ou diminue (moitié basse) le flux, c’est-à-dire le nombre d’électrons qui atteignent 1 cm² chaque seconde, de %1 à %2. Quand un faisceau est bloqué, seule la moitié environ atteint l’écran. Maintenez-le enfoncé pour changer le flux rapidement.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Temps&lt;/i&gt; indique les secondes simulées écoulées depuis le dernier effacement de l’écran.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Clavier&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; et &lt;b&gt;Maj+Tab&lt;/b&gt; passent d’un bouton à l’autre&#xa0;: &lt;b&gt;Lancer&lt;/b&gt;, &lt;b&gt;Effacer&lt;/b&gt;, &lt;b&gt;Arrêter&lt;/b&gt;, &lt;b&gt;1 électron&lt;/b&gt; et &lt;b&gt;Étape&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Entrée&lt;/b&gt; ou &lt;b&gt;Espace&lt;/b&gt; actionne le bouton qui a le focus.&lt;/li&gt;&lt;li&gt;Les &lt;b&gt;touches fléchées&lt;/b&gt; déplacent le focus sur toutes les commandes, y compris le bouton fléché, que Tab saute. Sur le bouton fléché, &lt;b&gt;Haut&lt;/b&gt; ou &lt;b&gt;Espace&lt;/b&gt; augmente le flux et &lt;b&gt;Bas&lt;/b&gt; le diminue.&lt;/li&gt;%3&lt;li&gt;La &lt;b&gt;touche Menu&lt;/b&gt;, &lt;b&gt;Maj+F10&lt;/b&gt; ou un clic droit sur l’écran ouvre le menu qui réunit toutes ces commandes, ainsi que «&#xa0;Enregistrer l’image pour l’impression&#xa0;» et «&#xa0;À propos de Velmora&#xa0;».&lt;/li&gt;&lt;li&gt;Dans le mode vidéoprojecteur&#xa0;: &lt;b&gt;Espace&lt;/b&gt; lance ou arrête, &lt;b&gt;S&lt;/b&gt; avance d’une étape, &lt;b&gt;A&lt;/b&gt; ajoute un électron, &lt;b&gt;Haut&lt;/b&gt; et &lt;b&gt;Bas&lt;/b&gt; changent le flux, &lt;b&gt;Suppr&lt;/b&gt; efface, &lt;b&gt;F1&lt;/b&gt; affiche cette aide, &lt;b&gt;Échap&lt;/b&gt; ou &lt;b&gt;F11&lt;/b&gt; le quitte.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Le profil d’intensité&lt;/h3&gt;&lt;p&gt;La fenêtre du profil compte les électrons dans d’étroites bandes verticales réparties sur la largeur de l’écran et représente ces comptages par des barres&#xa0;: là où les barres sont hautes, beaucoup d’électrons sont arrivés. La hauteur d’une barre est son nombre d’électrons par millimètre d’écran, si bien que les bandes plus étroites des deux bords sont aussi hautes que les autres&#x202f;; sous les barres figure la position sur l’écran en mm. La courbe montre ce que prévoit la théorie pour le même nombre d’électrons. Plus il y a d’électrons, plus les barres se rapprochent de la courbe. Les boutons de la fenêtre copient le graphique, l’enregistrent comme image et enregistrent les comptages sous forme de tableau pour un tableur.&lt;/p&gt;&lt;p&gt;La fenêtre n’affiche le contraste mesuré à partir des impacts que lorsque les franges dépassent nettement le hasard&#xa0;: avec peu d’électrons, le hasard seul peut faire apparaître des franges qui n’existent pas, et un nombre ne s’affiche que là où le bruit seul en afficherait un moins d’une fois sur 100000. Jusque-là, elle indique qu’aucune frange n’est encore détectable. Le nombre est donné avec un intervalle, par exemple 0,79 ± 0,02&#xa0;: parmi les écrans qui affichent un nombre, le vrai contraste s’y trouve dans environ deux sur trois. Près de 1, l’intervalle est dissymétrique, par exemple 0,93 +0,07 −0,20, car le contraste ne peut pas dépasser 1.&lt;/p&gt;&lt;p&gt;La fenêtre mesure aussi la période des franges, la distance d’une frange brillante à la suivante, par exemple période %4 ± %7 mm, dès que le bruit seul en afficherait une moins d’une fois sur 1000. Le ± est une erreur type&#xa0;: dans environ deux mesures sur trois, la vraie période est comprise entre %5 et %6 mm. C’est ce que vous mesurez pour trouver la longueur d’onde&#xa0;: la période divisée par le grandissement des lentilles vaut λ·L/d.&lt;/p&gt;&lt;h3&gt;La série d’accumulation&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Série d’accumulation&lt;/b&gt; dans le menu de l’écran photographie un même écran au fur et à mesure qu’il se remplit, pour des nombres d’électrons croissants que vous choisissez&#xa0;: par défaut 10, 100, 3000, 20000 et 70000, comme dans les célèbres images de cette expérience. &lt;b&gt;Lancer&lt;/b&gt; efface l’écran et envoie les électrons au flux réglé&#x202f;; chaque image est prise à l’instant précis où l’écran compte ce nombre d’électrons, et le flot s’arrête après la dernière. Les images s’affichent alors côte à côte dans une fenêtre, d’où vous pouvez les enregistrer en une seule image ou pour l’impression. &lt;b&gt;Arrêter&lt;/b&gt;, &lt;b&gt;Effacer&lt;/b&gt; ou l’agrandissement de la fenêtre pendant une série y met fin&#xa0;: les images déjà prises s’ouvrent quand même côte à côte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the projector view, &lt;b&gt;P&lt;/b&gt; shows or hides the intensity profile under the picture.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Dans le mode vidéoprojecteur, &lt;b&gt;P&lt;/b&gt; affiche ou masque le profil d’intensité sous l’image.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Without F1, F11 or a Menu key, as on a Chromebook: &lt;b&gt;%1&lt;/b&gt; shows this help, &lt;b&gt;%2&lt;/b&gt; opens and leaves the projector view, &lt;b&gt;%3&lt;/b&gt; opens the screen&apos;s menu.&lt;/li&gt;</source>
        <extracomment>%1, %2 and %3 are keys, such as Ctrl+Shift+H.</extracomment>
        <translation>&lt;li&gt;Sans F1, F11 ni touche Menu, comme sur un Chromebook : &lt;b&gt;%1&lt;/b&gt; affiche cette aide, &lt;b&gt;%2&lt;/b&gt; ouvre et quitte le mode vidéoprojecteur, &lt;b&gt;%3&lt;/b&gt; ouvre le menu de l’écran.&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>PageFit</name>
    <message>
        <source>Turn the phone on its side for a larger picture and larger buttons.</source>
        <extracomment>Under the window on a phone held upright, in a browser.</extracomment>
        <translation>Tournez le téléphone à l’horizontale pour agrandir l’image et les boutons.</translation>
    </message>
</context>
<context>
    <name>PageMirror</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A line a screen reader says in a web page: %1 names the thing, %2 tells of it, as in &quot;Pattern: stripes begin to show&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Velmora, electron biprism simulation, drawn as one picture. For a screen reader its readouts and controls come just before it.</source>
        <extracomment>The web page&apos;s name for the picture the program draws, as a screen reader says it.</extracomment>
        <translation>Velmora, simulation du biprisme électronique, dessinée comme une seule image. Pour un lecteur d’écran, ses mesures et ses commandes se trouvent juste avant.</translation>
    </message>
    <message>
        <source>Readouts</source>
        <extracomment>The web page&apos;s group of lines a screen reader says as they change.</extracomment>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The web page&apos;s group of the main window&apos;s buttons and flux, for a screen reader.</extracomment>
        <translation>Commandes</translation>
    </message>
</context>
<context>
    <name>PatternWords</name>
    <message>
        <source>empty</source>
        <extracomment>The detection screen&apos;s pattern as a screen reader says it: no dots at all.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>scattered dots, no pattern yet</source>
        <extracomment>The detection screen&apos;s pattern: a few dots, no stripes to be seen yet.</extracomment>
        <translation>points épars, pas encore de figure</translation>
    </message>
    <message>
        <source>stripes begin to show</source>
        <extracomment>The detection screen&apos;s pattern: the interference fringes are starting to appear.</extracomment>
        <translation>des franges commencent à apparaître</translation>
    </message>
    <message numerus="yes">
        <source>%n bright</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n brillante</numerusform>
            <numerusform>%n brillantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n sombre</numerusform>
            <numerusform>%n sombres</numerusform>
        </translation>
    </message>
    <message>
        <source>clear stripes: %1 and %2, about %3 mm apart</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes. %1 is &quot;5 bright&quot;, %2 &quot;4 dark&quot;, %3 the distance between two bright fringes in millimetres, &quot;3.4&quot;.</extracomment>
        <translation>franges nettes&#xa0;: %1 et %2, espacées d’environ %3 mm</translation>
    </message>
    <message>
        <source>no stripes: the dots spread evenly</source>
        <extracomment>The detection screen&apos;s pattern with a beam blocked or marked: no fringes at all.</extracomment>
        <translation>pas de franges&#xa0;: les points se répartissent uniformément</translation>
    </message>
    <message>
        <source>clear stripes</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes, said without their count and spacing while &quot;Predict first&quot; hides them.</extracomment>
        <translation>franges nettes</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Could not save the picture as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d’enregistrer l’image sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Save picture for printing</source>
        <translation>Enregistrer l’image pour l’impression</translation>
    </message>
</context>
<context>
    <name>PrintablePicture</name>
    <message>
        <source>%1 · %2 · %3 · screen 1 cm²</source>
        <extracomment>The caption under a picture for printing: %1 the electron count (&quot;5000 electrons&quot;), %2 the time readout, %3 the flux readout; the screen stands for 1 cm².</extracomment>
        <translation>%1 · %2 · %3 · écran de 1 cm²</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>the printer reported an error</source>
        <translation>l’imprimante a signalé une erreur</translation>
    </message>
</context>
<context>
    <name>ProfileExport</name>
    <message>
        <source>Save plot</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Could not save the plot as %1: %2</source>
        <translation>Impossible d’enregistrer le graphique sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>Could not save the data as %1: %2</source>
        <translation>Impossible d’enregistrer les données sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Velmora intensity profile</source>
        <translation>Profil d’intensité Velmora</translation>
    </message>
    <message>
        <source>electrons: %1</source>
        <translation>électrons&#xa0;: %1</translation>
    </message>
    <message>
        <source>the screen is %1 mm wide; X from its left edge; the bins are whole pixel columns</source>
        <translation>l’écran mesure %1 mm de large&#x202f;; X est compté depuis son bord gauche&#x202f;; chaque classe regroupe des colonnes entières de pixels</translation>
    </message>
    <message>
        <source>theory: the interference pattern&apos;s mean count in the bin for this many electrons</source>
        <translation>théorie&#xa0;: nombre moyen d’électrons que la figure d’interférence prévoit dans la classe pour ce nombre d’électrons</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <extracomment>A comment line of the saved table naming the experiment setup behind its counts.</extracomment>
        <translation>montage : %1</translation>
    </message>
    <message>
        <source>Save data for students</source>
        <translation>Enregistrer les données pour les élèves</translation>
    </message>
    <message>
        <source>electrons_per_mm: the count over the bin&apos;s width; its error: the count&apos;s square root over the width</source>
        <extracomment>A comment line of the saved table on its last two columns.</extracomment>
        <translation>electrons_per_mm : le comptage divisé par la largeur de la classe ; son erreur : la racine carrée du comptage divisée par la largeur</translation>
    </message>
</context>
<context>
    <name>ProfileSheet</name>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Enregistrer en PD&amp;F</translation>
    </message>
    <message>
        <source>Save as PDF for st&amp;udents</source>
        <extracomment>On the plot&apos;s menu: the worksheet without the answers, as the students&apos; table.</extracomment>
        <translation>Enregistrer en PDF pour les élè&amp;ves</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print for stude&amp;nts…</source>
        <translation>Imprimer pour les élève&amp;s…</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The Close button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Annuler</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it and does nothing.</extracomment>
        <translation>Annuler</translation>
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
        <translation>Temps = %1 s</translation>
    </message>
    <message>
        <source>Electron flux = %1 el./s/cm^2</source>
        <extracomment>The flux label. %1 is the electron flux, padded to five characters, in electrons per second per square centimetre. At &quot;10000&quot; the label must end before the flux&apos;s arrow button: shorten the words, not the unit.</extracomment>
        <translation>Flux = %1 électrons/(s·cm²)</translation>
    </message>
    <message>
        <source>1 electron</source>
        <extracomment>A count of electrons, on its own or in longer texts: the window titles, picture captions, the file names offered.</extracomment>
        <translation>1 électron</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons</source>
        <extracomment>A count of electrons other than one; %n is the number.</extracomment>
        <translation>
            <numerusform>%n électron</numerusform>
            <numerusform>%n électrons</numerusform>
        </translation>
    </message>
    <message>
        <source>no fringes detectable yet (1 electron)</source>
        <extracomment>Shown instead of the fringe visibility while the hits cannot yet be told from a screen without fringes (a statistical test at a false-alarm rate of 1e-5).</extracomment>
        <translation>pas encore de franges détectables (1 électron)</translation>
    </message>
    <message numerus="yes">
        <source>no fringes detectable yet (%n electrons)</source>
        <extracomment>As &quot;no fringes detectable yet (1 electron)&quot;, for other counts; %n is the count.</extracomment>
        <translation>
            <numerusform>pas encore de franges détectables (%n électron)</numerusform>
            <numerusform>pas encore de franges détectables (%n électrons)</numerusform>
        </translation>
    </message>
    <message>
        <source>visibility %1 (theory %2)</source>
        <extracomment>The measured fringe visibility with its 68 % interval, &quot;0.799 ± 0.004&quot;, or &quot;0.93 +0.07 −0.20&quot; where the interval is lopsided (near 0 or 1), and the theory&apos;s value, &quot;0.80&quot;. Visibility (contrast) is (Imax − Imin)/(Imax + Imin).</extracomment>
        <translation>contraste %1 (théorie %2)</translation>
    </message>
    <message>
        <source>Time: 1 second</source>
        <extracomment>What a screen reader says for the time label.</extracomment>
        <translation>Temps&#xa0;: 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n seconds</source>
        <extracomment>What a screen reader says for the time label; %n is the simulated time in seconds.</extracomment>
        <translation>
            <numerusform>Temps&#xa0;: %n seconde</numerusform>
            <numerusform>Temps&#xa0;: %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Electron flux: 1 electron per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label: the units in words, no abbreviations.</extracomment>
        <translation>Flux d’électrons&#xa0;: 1 électron par seconde et par centimètre carré</translation>
    </message>
    <message numerus="yes">
        <source>Electron flux: %n electrons per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label; %n is the flux.</extracomment>
        <translation>
            <numerusform>Flux d’électrons&#xa0;: %n électron par seconde et par centimètre carré</numerusform>
            <numerusform>Flux d’électrons&#xa0;: %n électrons par seconde et par centimètre carré</numerusform>
        </translation>
    </message>
    <message>
        <source>The area of the image is 1 square centimetre</source>
        <extracomment>What a screen reader says for the label &quot;The area of the image is 1 cm^2&quot;.</extracomment>
        <translation>L’image représente une surface d’un centimètre carré</translation>
    </message>
    <message>
        <source>1 electron on the screen</source>
        <extracomment>The detection screen&apos;s tooltip and what a screen reader says of it.</extracomment>
        <translation>1 électron sur l’écran</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons on the screen</source>
        <extracomment>The detection screen&apos;s tooltip; %n is the number of electrons on it.</extracomment>
        <translation>
            <numerusform>%n électron sur l’écran</numerusform>
            <numerusform>%n électrons sur l’écran</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tableaux CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupDescription</name>
    <message>
        <source>right beam blocked</source>
        <extracomment>The right beam is stopped, so only the left one reaches the screen.</extracomment>
        <translation>faisceau droit bloqué</translation>
    </message>
    <message>
        <source>left beam blocked</source>
        <extracomment>The left beam is stopped, so only the right one reaches the screen.</extracomment>
        <translation>faisceau gauche bloqué</translation>
    </message>
    <message>
        <source>which-way marked</source>
        <extracomment>A which-way detector marks which side of the biprism each electron passed.</extracomment>
        <translation>chemin marqué</translation>
    </message>
    <message numerus="yes">
        <source>%n fringes</source>
        <extracomment>The number of fringe periods across the screen, set by the biprism voltage.</extracomment>
        <translation>
            <numerusform>%n frange</numerusform>
            <numerusform>%n franges</numerusform>
        </translation>
    </message>
    <message>
        <source>coherence %1</source>
        <extracomment>The fringes&apos; modulation V set by the source&apos;s size: 1 fully coherent, 0 no fringes.</extracomment>
        <translation>cohérence %1</translation>
    </message>
    <message>
        <source>random arrivals</source>
        <extracomment>The electrons arrive at random times (a Poisson process), not a fixed count a tick.</extracomment>
        <translation>arrivées aléatoires</translation>
    </message>
    <message>
        <source>standard setup</source>
        <translation>montage standard</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One of the setups behind the electrons on the screen and how many it gave.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SetupHelp</name>
    <message>
        <source>&lt;h3&gt;Experiments&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Experiment setup…&lt;/b&gt; in the screen&apos;s menu opens a small panel where you block a beam, mark the electrons&apos; paths, change the biprism voltage or the source&apos;s size, or let the electrons arrive at random times. A change counts from the next electron on: the dots already there stay until Clear, so one screen can hold two setups, one after the other. The profile window then names the setups its electrons came from, and its &lt;b&gt;Keep as reference&lt;/b&gt; holds the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against. &lt;b&gt;Standard setup&lt;/b&gt; puts everything back.&lt;/p&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Choose &lt;i&gt;Left beam only&lt;/i&gt; or &lt;i&gt;Right beam only&lt;/i&gt; and run. About half as many electrons arrive as with both beams, and there are no fringes: they spread evenly over the screen. The blocker stops every electron it catches, half of them; those that pass came along one path only, and a single wave has nothing to interfere with. (The program idealises the single beam as uniform across the screen.) At a dark stripe both beams together bring %1 times the average number of electrons, one beam alone %2 times.&lt;/p&gt;&lt;p&gt;&lt;i&gt;For the class:&lt;/i&gt; Where the dark stripes are, does opening the second path give more electrons or fewer?&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;Choose &lt;i&gt;Both beams, marked by a which-way detector&lt;/i&gt;. All the electrons arrive, as many as with both beams open, but the fringes are gone. Each electron now carries a mark of the side it passed, so the two paths can be told apart, and paths that can be told apart do not interfere: the two beams&apos; electrons simply add up.&lt;/p&gt;&lt;p&gt;&lt;i&gt;For the class:&lt;/i&gt; Nothing stops the electrons, yet the stripes vanish. What has changed?&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Choose a voltage: the higher it is, the more fringes, closer together. The wire&apos;s field bends each beam by an angle that grows with the voltage, so the two virtual sources the beams seem to come from lie farther apart: their separation d grows in proportion to the voltage. The fringe spacing is λ·L/d, magnified onto the screen by the lenses, so it shrinks as the voltage grows: at the standard voltage there are %3 fringes %4 mm apart, at twice the voltage %5 fringes %6 mm apart. The screen always stays inside the region where the two beams overlap.&lt;/p&gt;&lt;p&gt;&lt;i&gt;For the class:&lt;/i&gt; If we double the voltage, how far apart are the stripes?&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;Choose a source size. A point source makes fringes whose dark stripes are black (visibility 1.0); the larger the source, the paler the stripes, until a very large source washes them out altogether (0). Each point of the source makes its own pattern, a little shifted from its neighbours&apos;; the more these are spread, the more the bright stripes of some fill the dark stripes of others. The visibility in the profile window measures it. (In a real microscope the washing-out also grows with the voltage; here the two are set apart, so you change one at a time.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;For the class:&lt;/i&gt; With a source so large that the fringes are gone, would waiting for more electrons bring them back?&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Choose &lt;i&gt;Random&lt;/i&gt; under Arrival times, set a low flux and run. The electrons no longer come at a steady beat: sometimes two close together, sometimes a long pause. Each leaves the source on its own, at a moment nothing decides in advance: a Poisson process. Each one appears on the screen at its own moment; the number in one second is random, on average the flux. &lt;b&gt;Add 1 el.&lt;/b&gt; still sends exactly one.&lt;/p&gt;&lt;p&gt;&lt;i&gt;For the class:&lt;/i&gt; If the electrons come one by one at random times, how can the stripes still build up?&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the experiment setup. &quot;For the class&quot; introduces a question a teacher can ask the students. λ is the electrons&apos; wavelength, L the distance from the two virtual sources to the screen, d their separation.</extracomment>
        <translation>&lt;h3&gt;Expériences&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Montage expérimental…&lt;/b&gt; dans le menu de l’écran ouvre un petit panneau où vous pouvez bloquer un faisceau, marquer le chemin des électrons, changer la tension du biprisme ou la taille de la source, ou faire arriver les électrons à des instants aléatoires. Un changement s’applique à partir de l’électron suivant&#xa0;: les points déjà présents restent jusqu’à Effacer, si bien qu’un même écran peut réunir deux montages, l’un après l’autre. La fenêtre du profil indique alors de quels montages viennent ses électrons, et son bouton &lt;b&gt;Garder comme référence&lt;/b&gt; conserve l’histogramme actuel sous forme de contour, malgré Effacer et les changements de montage, pour le comparer à l’essai suivant. &lt;b&gt;Montage standard&lt;/b&gt; rétablit tous les réglages.&lt;/p&gt;&lt;h4&gt;Un faisceau bloqué&lt;/h4&gt;&lt;p&gt;Choisissez &lt;i&gt;Faisceau gauche seul&lt;/i&gt; ou &lt;i&gt;Faisceau droit seul&lt;/i&gt; et lancez. Il arrive environ moitié moins d’électrons qu’avec les deux faisceaux, et il n’y a plus de franges&#xa0;: les électrons se répartissent uniformément sur l’écran. Le cache arrête tous les électrons qu’il intercepte, soit la moitié&#x202f;; ceux qui passent n’ont suivi qu’un seul chemin, et une onde seule n’a rien avec quoi interférer. (Le programme idéalise le faisceau seul en le supposant uniforme sur tout l’écran.) Sur une frange sombre, les deux faisceaux ensemble apportent %1 fois le nombre moyen d’électrons, un seul faisceau %2 fois.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Pour la classe&#xa0;:&lt;/i&gt; à l’emplacement des franges sombres, ouvrir le second chemin donne-t-il plus ou moins d’électrons&#x202f;?&lt;/p&gt;&lt;h4&gt;Par quel chemin&#x202f;?&lt;/h4&gt;&lt;p&gt;Choisissez &lt;i&gt;Les deux faisceaux, marqués par un détecteur de chemin&lt;/i&gt;. Tous les électrons arrivent, autant qu’avec les deux faisceaux ouverts, mais les franges ont disparu. Chaque électron porte désormais la marque du côté par lequel il est passé&#x202f;; on peut donc distinguer les deux chemins, et des chemins que l’on peut distinguer n’interfèrent pas&#xa0;: les électrons des deux faisceaux s’additionnent, tout simplement.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Pour la classe&#xa0;:&lt;/i&gt; rien n’arrête les électrons, et pourtant les franges disparaissent. Qu’est-ce qui a changé&#x202f;?&lt;/p&gt;&lt;h4&gt;La tension du biprisme&lt;/h4&gt;&lt;p&gt;Choisissez une tension&#xa0;: plus elle est élevée, plus les franges sont nombreuses et serrées. Le champ du fil dévie chaque faisceau d’un angle qui croît avec la tension, si bien que les deux sources virtuelles d’où les faisceaux semblent provenir s’écartent l’une de l’autre&#xa0;: leur distance d est proportionnelle à la tension. L’interfrange vaut λ·L/d, agrandi sur l’écran par les lentilles&#x202f;; il diminue donc quand la tension augmente&#xa0;: à la tension standard, on a %3 franges espacées de %4 mm, à tension double %5 franges espacées de %6 mm. L’écran reste toujours dans la zone où les deux faisceaux se superposent.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Pour la classe&#xa0;:&lt;/i&gt; si l’on double la tension, quel est l’écart entre les franges&#x202f;?&lt;/p&gt;&lt;h4&gt;Cohérence&#xa0;: la taille de la source&lt;/h4&gt;&lt;p&gt;Choisissez une taille de source. Une source ponctuelle donne une figure dont les franges sombres sont noires (contraste 1,0)&#x202f;; plus la source est grande, plus les franges pâlissent, jusqu’à ce qu’une très grande source les brouille complètement (0). Chaque point de la source produit sa propre figure, légèrement décalée par rapport à celle de ses voisins&#x202f;; plus ces figures sont étalées, plus les franges brillantes des unes comblent les franges sombres des autres. Le contraste affiché dans la fenêtre du profil le mesure. (Dans un vrai microscope, le brouillage augmente aussi avec la tension&#x202f;; ici les deux effets sont séparés, pour que vous ne changiez qu’un paramètre à la fois.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Pour la classe&#xa0;:&lt;/i&gt; avec une source si grande que les franges ont disparu, suffirait-il d’attendre davantage d’électrons pour les voir revenir&#x202f;?&lt;/p&gt;&lt;h4&gt;Instants d’arrivée aléatoires&lt;/h4&gt;&lt;p&gt;Sous &lt;i&gt;Instants d’arrivée&lt;/i&gt;, choisissez &lt;i&gt;aléatoires&lt;/i&gt;, réglez un flux faible et lancez. Les électrons n’arrivent plus à un rythme régulier&#xa0;: parfois deux coup sur coup, parfois après une longue pause. Chacun quitte la source de lui-même, à un instant que rien ne fixe à l’avance&#xa0;: c’est un processus de Poisson. Chacun apparaît sur l’écran à son propre instant&#x202f;; le nombre d’électrons en une seconde est aléatoire et vaut en moyenne le flux. Le bouton &lt;b&gt;1 électron&lt;/b&gt; en envoie toujours exactement un.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Pour la classe&#xa0;:&lt;/i&gt; si les électrons arrivent un par un à des instants aléatoires, comment les franges peuvent-elles quand même se former&#x202f;?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>&amp;Both beams (standard)</source>
        <extracomment>The biprism&apos;s two beams, left and right of its wire, both reaching the screen.</extracomment>
        <translation>&amp;Les deux faisceaux (standard)</translation>
    </message>
    <message>
        <source>The two beams overlap on the screen and interfere</source>
        <translation>Les deux faisceaux se superposent sur l’écran et interfèrent</translation>
    </message>
    <message>
        <source>&amp;Left beam only (right beam blocked)</source>
        <extracomment>A blocker stops the beam right of the wire; the left one alone reaches the screen.</extracomment>
        <translation>Faisceau &amp;gauche seul (faisceau droit bloqué)</translation>
    </message>
    <message>
        <source>A blocker stops the right beam: half the electrons</source>
        <translation>Un cache arrête le faisceau droit&#xa0;: moitié moins d’électrons</translation>
    </message>
    <message>
        <source>&amp;Right beam only (left beam blocked)</source>
        <extracomment>A blocker stops the beam left of the wire; the right one alone reaches the screen.</extracomment>
        <translation>Faisceau &amp;droit seul (faisceau gauche bloqué)</translation>
    </message>
    <message>
        <source>A blocker stops the left beam: half the electrons</source>
        <translation>Un cache arrête le faisceau gauche&#xa0;: moitié moins d’électrons</translation>
    </message>
    <message>
        <source>Both beams, &amp;marked by a which-way detector</source>
        <extracomment>Both beams reach the screen, but a which-way detector marks which side of the wire each electron passed, so the beams no longer interfere.</extracomment>
        <translation>Les deux faisceaux, &amp;marqués par un détecteur de chemin</translation>
    </message>
    <message>
        <source>Each electron is marked with the side it passed: all of them arrive, no interference</source>
        <translation>Chaque électron porte la marque du côté par lequel il est passé&#xa0;: tous arrivent, sans interférences</translation>
    </message>
    <message>
        <source>point source</source>
        <extracomment>The electron source&apos;s size, which sets how far the fringes are washed out.</extracomment>
        <translation>source ponctuelle</translation>
    </message>
    <message>
        <source>small source</source>
        <translation>petite source</translation>
    </message>
    <message>
        <source>medium source</source>
        <translation>source moyenne</translation>
    </message>
    <message>
        <source>large source</source>
        <translation>grande source</translation>
    </message>
    <message>
        <source>very large source</source>
        <translation>très grande source</translation>
    </message>
    <message numerus="yes">
        <source>×%1 — %n fringes, %2 mm apart</source>
        <extracomment>The biprism voltage relative to the standard one, the number of fringe periods across the screen it gives, and their spacing on the screen.</extracomment>
        <translation>
            <numerusform>×%1 — %n frange, de %2 mm</numerusform>
            <numerusform>×%1 — %n franges espacées de %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source> (standard)</source>
        <extracomment>Marks the choice of the standard experiment.</extracomment>
        <translation> (standard)</translation>
    </message>
    <message>
        <source>%1 — visibility %2</source>
        <extracomment>A source size and the fringes&apos; visibility V it gives (1 for a point source, 0 for no fringes at all).</extracomment>
        <translation>%1 — contraste %2</translation>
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
        <translation>Série d’accumulation</translation>
    </message>
    <message>
        <source>A picture of the screen at each of these &amp;electron counts:</source>
        <translation>Une image de l’écran pour chacun de ces &amp;nombres d’électrons&#xa0;:</translation>
    </message>
    <message>
        <source>Electron counts</source>
        <translation>Nombres d’électrons</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the build-up series.</extracomment>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>The screen shows %1. A build-up series starts on a blank screen: clear it now?</source>
        <translation>L’écran contient %1. Une série d’accumulation commence sur un écran vide&#xa0;: l’effacer maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>Clear and &amp;start</source>
        <translation>Effacer et &amp;lancer</translation>
    </message>
    <message>
        <source>Rising from left to right, from %1 to %2, separated by commas, each written without thousands separators (3000, not 3,000). Start clears the screen as Clear does and runs at the current flux; the run stops at the last count.</source>
        <extracomment>%1 and %2 are the smallest and largest counts. Name the Clear button by its caption. A thousands separator (a comma, a point or a space) splits a count in two, so the example shows the separator your language writes.</extracomment>
        <translation>Croissants de gauche à droite, de %1 à %2, séparés par des virgules et sans séparateur de milliers (3000, et non 3&#xa0;000). «&#xa0;Lancer&#xa0;» efface l’écran comme le fait «&#xa0;Effacer&#xa0;» et envoie les électrons au flux actuel&#x202f;; l’envoi s’arrête au dernier nombre.</translation>
    </message>
</context>
<context>
    <name>TBuildUpView</name>
    <message>
        <source>Build-up series</source>
        <translation>Série d’accumulation</translation>
    </message>
    <message>
        <source>Pictures of the screen at %1 electrons</source>
        <extracomment>What a screen reader says of the pictures; %1 lists the counts, &quot;10, 100, 3000&quot;.</extracomment>
        <translation>Images de l’écran à %1 électrons</translation>
    </message>
</context>
<context>
    <name>TBuildUpWindow</name>
    <message>
        <source>Velmora — build-up series</source>
        <translation>Velmora — série d’accumulation</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Saves the pictures side by side as one PNG.</extracomment>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>Save for &amp;printing…</source>
        <extracomment>Saves them inverted (black dots on white), each with its readouts.</extracomment>
        <translation>Enregistrer pour l’&amp;impression…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Detection screen</source>
        <extracomment>The black area where the electrons arrive, as a screen reader names it.</extracomment>
        <translation>Écran de détection</translation>
    </message>
    <message>
        <source>The area of the image is 1 cm^2</source>
        <extracomment>The label above the detection screen, at its left; it must end before the time label.</extracomment>
        <translation>L’image représente une surface de 1 cm²</translation>
    </message>
    <message>
        <source>Electron flux</source>
        <extracomment>The arrow button that raises and lowers the flux, as a screen reader names it.</extracomment>
        <translation>Flux d’électrons</translation>
    </message>
    <message>
        <source>Add 1 el.</source>
        <extracomment>A button 107 pixels wide: sends one electron. Shorten as &quot;el.&quot; does.</extracomment>
        <translation>1 électron</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).</extracomment>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A button 75 pixels wide: starts the stream of electrons.</extracomment>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A button 75 pixels wide: stops the stream of electrons.</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide: blanks the detection screen and sets the time to zero.</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Add one electron</source>
        <translation>Ajouter un électron</translation>
    </message>
    <message>
        <source>Sends a single electron to the screen</source>
        <translation>Envoie un seul électron sur l’écran</translation>
    </message>
    <message>
        <source>Step one second</source>
        <translation>Avancer d’une seconde</translation>
    </message>
    <message>
        <source>Adds one simulated second of electrons at once</source>
        <translation>Ajoute d’un coup les électrons d’une seconde simulée</translation>
    </message>
    <message>
        <source>Starts the stream of electrons</source>
        <translation>Démarre le flot d’électrons</translation>
    </message>
    <message>
        <source>Stops the stream of electrons</source>
        <translation>Arrête le flot d’électrons</translation>
    </message>
    <message>
        <source>Blanks the screen and sets the time to zero</source>
        <translation>Vide l’écran et remet le temps à zéro</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Pas assez de minuteries disponibles</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <extracomment>The screen menu&apos;s submenu that lists the languages.</extracomment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <extracomment>The first item of the Language submenu: the language of the computer&apos;s own settings.</extracomment>
        <translation>Langue du &amp;système</translation>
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
        <translation>&amp;Lettre US…</translation>
    </message>
</context>
<context>
    <name>TProfilePlot</name>
    <message>
        <source>Intensity profile</source>
        <extracomment>The plot as a screen reader names it.</extracomment>
        <translation>Profil d’intensité</translation>
    </message>
    <message>
        <source>X on the detection screen (mm)</source>
        <extracomment>The horizontal axis&apos;s title: the position across the detection screen in millimetres.</extracomment>
        <translation>X sur l’écran de détection (mm)</translation>
    </message>
    <message>
        <source>electrons per mm</source>
        <extracomment>The vertical axis&apos;s title: the bars&apos; heights, electrons per millimetre of the screen.</extracomment>
        <translation>électrons par mm</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>The legend&apos;s name for the bars: the electrons counted (detector hits).</extracomment>
        <translation>impacts</translation>
    </message>
</context>
<context>
    <name>TProfileWindow</name>
    <message>
        <source>Velmora — intensity profile</source>
        <extracomment>The profile window&apos;s title.</extracomment>
        <translation>Velmora — profil d’intensité</translation>
    </message>
    <message>
        <source>theory: each setup&apos;s pattern for its electrons, added</source>
        <extracomment>The legend of the expected curve of a screen whose electrons came from several setups: each setup&apos;s own pattern for the electrons it gave, added up.</extracomment>
        <translation>théorie&#xa0;: somme des figures de chaque montage pour ses électrons</translation>
    </message>
    <message>
        <source>theory N/W: no fringes</source>
        <extracomment>The legend of the expected curve where the electrons spread evenly, without fringes.</extracomment>
        <translation>théorie N/W&#xa0;: pas de franges</translation>
    </message>
    <message>
        <source>theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</source>
        <extracomment>The legend&apos;s name for the curve: N electrons on a screen W wide, x across it, the bright zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes. Translate &quot;theory&quot; only.</extracomment>
        <translation>théorie (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</translation>
    </message>
    <message>
        <source>no fringes (%1; none expected)</source>
        <extracomment>Said where the setup (a blocked beam, a which-way marker, a very large source) makes no fringes at all, so more electrons will not bring them. %1 is the electron count, &quot;5000 electrons&quot;.</extracomment>
        <translation>pas de franges (%1&#x202f;; aucune n’est attendue)</translation>
    </message>
    <message>
        <source>N = %1 electrons, W = %2 mm</source>
        <comment>several setups</comment>
        <extracomment>Under the legend: N is the sum of the electrons each setup gave, as &quot;498 + 502&quot;; %2 the screen&apos;s width W in mm.</extracomment>
        <translation>N = %1 électrons, W = %2 mm</translation>
    </message>
    <message>
        <source>N = 1 electron, W = %1 mm</source>
        <extracomment>Under the legend: what N and W in the curve&apos;s formula stand for now.</extracomment>
        <translation>N = 1 électron, W = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>N = %n electrons, W = %1 mm</source>
        <extracomment>Under the legend, for N other than one; %n is N, %1 the screen&apos;s width W in mm.</extracomment>
        <translation>
            <numerusform>N = %n électron, W = %1 mm</numerusform>
            <numerusform>N = %n électrons, W = %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>&amp;Copier le graphique</translation>
    </message>
    <message>
        <source>Copies the plot to the clipboard as a picture</source>
        <translation>Copie le graphique dans le presse-papiers sous forme d’image</translation>
    </message>
    <message>
        <source>&amp;Save plot…</source>
        <translation>&amp;Enregistrer le graphique…</translation>
    </message>
    <message>
        <source>Saves the plot as a PNG picture</source>
        <translation>Enregistre le graphique comme image PNG</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Enregistrer les &amp;données…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts and the theory as a CSV table for a spreadsheet</source>
        <translation>Enregistre les comptages par classe et la théorie dans un tableau CSV pour un tableur</translation>
    </message>
    <message>
        <source>Remove &amp;reference</source>
        <extracomment>The reference is a histogram kept as an outline, to compare a later run against.</extracomment>
        <translation>Retirer la &amp;référence</translation>
    </message>
    <message>
        <source>Keep as &amp;reference</source>
        <translation>Garder comme &amp;référence</translation>
    </message>
    <message>
        <source>Removes the outline of the kept histogram</source>
        <translation>Retire le contour de l’histogramme gardé</translation>
    </message>
    <message>
        <source>Keeps the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against</source>
        <translation>Garde l’histogramme actuel sous forme de contour, malgré Effacer et les changements de montage, pour le comparer à l’essai suivant</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run.</extracomment>
        <translation>référence&#xa0;: %1</translation>
    </message>
    <message>
        <source>no fringes (none expected)</source>
        <extracomment>The profile&apos;s headline, after the electron count, where the setup makes no fringes at all (a blocked beam, a which-way marker, a very large source).</extracomment>
        <translation>pas de franges (aucune n’est attendue)</translation>
    </message>
    <message>
        <source>no fringes detectable yet</source>
        <extracomment>The profile&apos;s headline, after the electron count, while the hits cannot yet be told from a screen without fringes.</extracomment>
        <translation>pas encore de franges détectables</translation>
    </message>
    <message>
        <source>period %1 mm</source>
        <extracomment>The fringe period measured from the hits, with its standard error: &quot;3.45 ± 0.02&quot;; mm is millimetres. The distance from one bright fringe to the next on the screen.</extracomment>
        <translation>période %1 mm</translation>
    </message>
    <message>
        <source>Save data for s&amp;tudents…</source>
        <extracomment>On the plot&apos;s menu: the saved table without the answers, for a worksheet.</extracomment>
        <translation>Enregistrer pour les é&amp;lèves…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts alone, without the measured visibility and period, the theory or the setup, for a worksheet</source>
        <translation>Enregistre les comptages par classe seuls, sans le contraste ni la période mesurés, la théorie ou le montage, pour une fiche de travail</translation>
    </message>
    <message>
        <source>reference: %1, scaled to %2</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run, drawn for the electrons on the screen now: &quot;reference: 20000 electrons, scaled to 20 electrons&quot;.</extracomment>
        <translation>référence&#xa0;: %1, mise à l’échelle de %2</translation>
    </message>
    <message>
        <source>Re&amp;veal the answers</source>
        <extracomment>A button of the profile while &quot;Predict first&quot; hides the theory and the measured numbers: shows them again, in every window.</extracomment>
        <translation>Dé&amp;voiler les réponses</translation>
    </message>
</context>
<context>
    <name>TProjectorView</name>
    <message>
        <source>● Running</source>
        <extracomment>The projector view&apos;s running state, in large letters at the top right; keep the sign.</extracomment>
        <translation>● En marche</translation>
    </message>
    <message>
        <source>■ Stopped</source>
        <translation>■ Arrêté</translation>
    </message>
    <message>
        <source>Velmora — projector view</source>
        <extracomment>The projector view&apos;s title, which the task bar shows.</extracomment>
        <translation>Velmora — mode vidéoprojecteur</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Mode vidéoprojecteur</translation>
    </message>
</context>
<context>
    <name>TSetupPanel</name>
    <message>
        <source>Velmora — experiment setup</source>
        <translation>Velmora — montage expérimental</translation>
    </message>
    <message>
        <source>Beams</source>
        <extracomment>Which of the biprism&apos;s two beams reach the detection screen.</extracomment>
        <translation>Faisceaux</translation>
    </message>
    <message>
        <source>Biprism voltage</source>
        <extracomment>The voltage on the biprism&apos;s wire; a higher one bends the beams more.</extracomment>
        <translation>Tension du biprisme</translation>
    </message>
    <message>
        <source>A higher voltage gives more fringes, closer together</source>
        <translation>Une tension plus élevée donne des franges plus nombreuses et plus serrées</translation>
    </message>
    <message>
        <source>Biprism &amp;voltage:</source>
        <extracomment>The form&apos;s label before the voltage&apos;s choices.</extracomment>
        <translation>&amp;Tension du biprisme&#xa0;:</translation>
    </message>
    <message>
        <source>Coherence, by the source&apos;s size</source>
        <extracomment>How coherent the electrons are, set by the source&apos;s size.</extracomment>
        <translation>Cohérence, selon la taille de la source</translation>
    </message>
    <message>
        <source>A larger source washes the fringes out</source>
        <translation>Une source plus grande brouille les franges</translation>
    </message>
    <message>
        <source>&amp;Coherence:</source>
        <translation>&amp;Cohérence&#xa0;:</translation>
    </message>
    <message>
        <source>regular: the flux&apos;s count every tick (standard)</source>
        <extracomment>Arrivals at a steady beat: each timer tick brings the count the flux gives.</extracomment>
        <translation>régulières&#xa0;: à chaque top d’horloge, le nombre fixé par le flux (standard)</translation>
    </message>
    <message>
        <source>random: a Poisson process at the flux</source>
        <extracomment>Arrivals at random times, a Poisson process at the set flux.</extracomment>
        <translation>aléatoires&#xa0;: un processus de Poisson au flux réglé</translation>
    </message>
    <message>
        <source>Arrival times</source>
        <extracomment>When the electrons arrive at the screen: at a steady beat or at random.</extracomment>
        <translation>Instants d’arrivée</translation>
    </message>
    <message>
        <source>Random times show the electrons&apos; arrivals as chance</source>
        <translation>Des instants aléatoires montrent que l’arrivée des électrons relève du hasard</translation>
    </message>
    <message>
        <source>&amp;Arrival times:</source>
        <translation>&amp;Instants d’arrivée&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Standard setup</source>
        <extracomment>Puts every choice back to the standard experiment.</extracomment>
        <translation>Montage &amp;standard</translation>
    </message>
    <message>
        <source>Both beams, the standard voltage and source, regular arrivals</source>
        <translation>Les deux faisceaux, la tension et la source standard, des arrivées régulières</translation>
    </message>
</context>
<context>
    <name>TVolumeMenu</name>
    <message>
        <source>Sou&amp;nd (no audio device)</source>
        <extracomment>Menu item, checked while each electron is heard as a click.</extracomment>
        <translation>So&amp;n (aucun périphérique audio)</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>So&amp;n</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <extracomment>The screen menu&apos;s submenu with the loudness of the clicks.</extracomment>
        <translation>Vol&amp;ume</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <extracomment>Items of the Volume submenu, from the softest to the loudest.</extracomment>
        <translation>&amp;Doux</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Fort</translation>
    </message>
</context>
<context>
    <name>TeacherActions</name>
    <message>
        <source>&amp;Copy picture</source>
        <extracomment>Menu item: copies the picture of the detection screen to the clipboard.</extracomment>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Save picture for &amp;printing…</source>
        <extracomment>Menu item: saves the picture inverted (black dots on white) with a caption.</extracomment>
        <translation>Enregistrer l’image pour l’&amp;impression…</translation>
    </message>
    <message>
        <source>&amp;Experiment setup…</source>
        <extracomment>Menu item: opens the panel that chooses the beams, the biprism voltage, the source&apos;s coherence and the arrival times.</extracomment>
        <translation>&amp;Montage expérimental…</translation>
    </message>
    <message>
        <source>&amp;Intensity profile</source>
        <extracomment>Menu item: opens the window with the histogram of the hits across the screen.</extracomment>
        <translation>&amp;Profil d’intensité</translation>
    </message>
    <message>
        <source>&amp;Build-up series…</source>
        <extracomment>Menu item: pictures of one screen at growing electron counts.</extracomment>
        <translation>&amp;Série d’accumulation…</translation>
    </message>
    <message>
        <source>Projector &amp;view</source>
        <extracomment>Menu item: the detection screen full screen, for a projector.</extracomment>
        <translation>Mode &amp;vidéoprojecteur</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos de Velmora</translation>
    </message>
    <message>
        <source>Picture &amp;type</source>
        <extracomment>Submenu, and the build-up series dialog&apos;s choice: whether the pictures show the dots as the screen does, or the exposure, each pixel as bright as the electrons that hit it.</extracomment>
        <translation>&amp;Type d’image</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <extracomment>A picture&apos;s look: a white dot for each electron, as the screen shows them.</extracomment>
        <translation>&amp;Points</translation>
    </message>
    <message>
        <source>E&amp;xposure</source>
        <extracomment>A picture&apos;s look: each pixel as bright as the electrons that hit it, as on a film.</extracomment>
        <translation>&amp;Exposition</translation>
    </message>
    <message>
        <source>Predict &amp;first</source>
        <extracomment>Menu item, a switch: hides the theory curve, the measured numbers and the teacher&apos;s notes so that the students predict the pattern before they see the answers.</extracomment>
        <translation>Prédire d’a&amp;bord</translation>
    </message>
    <message>
        <source>Reveal the ans&amp;wers</source>
        <extracomment>Menu item: shows again everything &quot;Predict first&quot; hides, in every window.</extracomment>
        <translation>D&amp;évoiler les réponses</translation>
    </message>
</context>
<context>
    <name>TeacherNotes</name>
    <message>
        <source>&lt;h3&gt;Notes for the teacher&lt;/h3&gt;&lt;p&gt;The answers to the questions &lt;i&gt;For the class&lt;/i&gt; on the Help page, with the numbers behind them. The Help page itself gives no answers, so it can be shown or handed out to the students as it is.&lt;/p&gt;&lt;h4&gt;The numbers of the standard experiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe periods across its %12 mm.&lt;/li&gt;&lt;li&gt;Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average number of electrons; one beam alone gives %16 times the average everywhere.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Fewer. With one beam a dark stripe gets %16 times the average, with both beams only %15 times, while a bright stripe gets %14 times. Opening the second path takes electrons away from the dark stripes and brings them to the bright ones; over the whole screen twice as many arrive. It is the two waves that add, not the two beams&apos; counts: the chance of a hit follows the square of their sum.&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;The paths can now be told apart. Nothing stops or slows the electrons, but each one carries a record of the side it passed, and paths that can be told apart do not interfere, whether or not anyone reads the record. The two beams&apos; counts then simply add: %16 + %16 times the average everywhere, all the electrons and no fringes.&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing is %21 mm, %22 periods.&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;No. The source sets the visibility, not the number of electrons: every electron lands by the same washed-out pattern. More electrons only measure the visibility more precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it ten times smaller. Where the source washes the fringes out altogether, the profile says that none are expected.&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Where an electron lands depends only on its own wave, not on when it comes or on the others: there is only one in the apparatus at a time, so each interferes only with itself. Regular or random, the same pattern builds up. At random times the number in one second follows a Poisson distribution, on average the flux and spread by about its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between electrons last 1 s on average.&lt;/p&gt;</source>
        <extracomment>The help&apos;s page for the teacher, in HTML: the answers to the questions &quot;For the class&quot; of the help&apos;s sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the screen in mm, %11 the number of fringes, %12 the screen&apos;s width in mm, %13 the visibility, %14 and %15 a bright and a dark stripe&apos;s share of the average, %16 one beam&apos;s share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage, %21 and %22 the spacing and fringes at half the voltage.</extracomment>
        <translation>&lt;h3&gt;Notes pour l’enseignant&lt;/h3&gt;&lt;p&gt;Les réponses aux questions &lt;i&gt;Pour la classe&lt;/i&gt; de la page Aide, avec les nombres qui les justifient. La page Aide elle-même ne donne aucune réponse&#xa0;: on peut la montrer ou la distribuer telle quelle aux élèves.&lt;/p&gt;&lt;h4&gt;Les nombres de l’expérience standard&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Électrons de %1 keV&#xa0;: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source–biprisme %4 mm, chaque faisceau dévié de %5 µrad, sources virtuelles distantes de d = %6 µm, L = %7 mm&#x202f;; λ·L/d = %8 µm, agrandi %9 fois&#xa0;: %10 mm sur l’écran, %11 périodes de franges sur ses %12 mm.&lt;/li&gt;&lt;li&gt;Contraste %13&#xa0;: une frange brillante reçoit %14 fois, une frange sombre %15 fois le nombre moyen d’électrons&#x202f;; un seul faisceau donne partout %16 fois la moyenne.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Un faisceau bloqué&lt;/h4&gt;&lt;p&gt;Moins. Avec un seul faisceau, une frange sombre reçoit %16 fois la moyenne&#x202f;; avec les deux, seulement %15 fois, tandis qu’une frange brillante en reçoit %14 fois. Ouvrir le second chemin retire des électrons aux franges sombres et les apporte aux franges brillantes&#x202f;; sur tout l’écran, il en arrive deux fois plus. Ce sont les deux ondes qui s’ajoutent, non les comptages des deux faisceaux&#xa0;: la probabilité d’impact suit le carré de leur somme.&lt;/p&gt;&lt;h4&gt;Quel chemin&#x202f;?&lt;/h4&gt;&lt;p&gt;On peut désormais distinguer les chemins. Rien n’arrête ni ne ralentit les électrons, mais chacun porte une trace du côté par lequel il est passé, et des chemins discernables n’interfèrent pas, que quelqu’un lise cette trace ou non. Les comptages des deux faisceaux s’ajoutent alors simplement&#xa0;: %16 + %16 fois la moyenne partout, tous les électrons et aucune frange.&lt;/p&gt;&lt;h4&gt;La tension du biprisme&lt;/h4&gt;&lt;p&gt;Deux fois moins espacées. À tension double, chaque faisceau est dévié de %17 µrad, les sources virtuelles sont à %18 µm l’une de l’autre et l’interfrange λ·L/d est divisé par deux&#xa0;: %19 mm sur l’écran au lieu de %10 mm, %20 périodes au lieu de %11. À demi-tension, l’interfrange vaut %21 mm, soit %22 périodes.&lt;/p&gt;&lt;h4&gt;Cohérence&#xa0;: la taille de la source&lt;/h4&gt;&lt;p&gt;Non. C’est la source qui fixe le contraste, pas le nombre d’électrons&#xa0;: chaque électron arrive selon la même figure brouillée. Davantage d’électrons ne font que mesurer le contraste plus précisément&#x202f;; son erreur diminue comme 1/√N, si bien que cent fois plus d’électrons la rendent dix fois plus petite. Quand la source brouille complètement les franges, le profil indique qu’aucune n’est attendue.&lt;/p&gt;&lt;h4&gt;Instants d’arrivée aléatoires&lt;/h4&gt;&lt;p&gt;Le point d’impact d’un électron ne dépend que de sa propre onde, ni du moment où il arrive, ni des autres&#xa0;: il n’y en a qu’un à la fois dans l’appareil, donc chacun n’interfère qu’avec lui-même. Réguliers ou aléatoires, la même figure se construit. Avec des instants aléatoires, le nombre d’électrons en une seconde suit une loi de Poisson&#xa0;: en moyenne le flux, avec une dispersion d’environ sa racine carrée (pour un flux de 100, environ 100 ± 10)&#x202f;; pour un flux de 1, les pauses entre électrons durent 1 s en moyenne.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>the pages could not be made</source>
        <translation>les pages n’ont pas pu être créées</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>The scale bar&apos;s label under a printed picture: %1 millimetres of the detection screen.</extracomment>
        <translation>%1&#xa0;mm</translation>
    </message>
</context>
<context>
    <name>WorksheetPdf</name>
    <message>
        <source>Could not save the PDF as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d’enregistrer le PDF sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <extracomment>An error box&apos;s text: %1 is the reason printing failed.</extracomment>
        <translation>Impossible d’imprimer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <extracomment>Menu item and button: a submenu of paper sizes follows.</extracomment>
        <translation>Enregistrer en P&amp;DF</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <extracomment>Menu item and button: prints through the system&apos;s print dialog.</extracomment>
        <translation>Imp&amp;rimer…</translation>
    </message>
</context>
</TS>
