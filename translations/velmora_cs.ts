<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Electron biprism simulation: interference fringes from single electron hits.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Velmora developers&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;the GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (built with Qt %4)&lt;/p&gt;</source>
        <extracomment>The About box&apos;s text, in HTML. %1 is the program&apos;s name, %2 its version, %3 and %4 Qt&apos;s versions. The licence&apos;s name and the link stay as they are.</extracomment>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Simulace elektronového biprismatu: interferenční proužky z dopadů jednotlivých elektronů.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Vývojáři programu Velmora&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 je svobodný software: můžete jej šířit a/nebo upravovat za podmínek GNU General Public License, jak ji zveřejnila Free Software Foundation, a to buď podle verze 3 této licence, nebo (podle své volby) podle kterékoli pozdější verze. Program je poskytován BEZ JAKÉKOLI ZÁRUKY. Viz &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (sestaveno s Qt %4)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>O programu %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Flux up</source>
        <extracomment>The upper and lower halves of the flux&apos;s arrow button, as a screen reader names them.</extracomment>
        <translation>Zvýšit tok</translation>
    </message>
    <message>
        <source>Flux down</source>
        <translation>Snížit tok</translation>
    </message>
    <message>
        <source>Raises the electron flux one step</source>
        <translation>Zvýší tok elektronů o jeden stupeň</translation>
    </message>
    <message>
        <source>Lowers the electron flux one step</source>
        <translation>Sníží tok elektronů o jeden stupeň</translation>
    </message>
    <message>
        <source>Pattern</source>
        <extracomment>What a screen reader calls the description of the dots&apos; pattern on the detection screen.</extracomment>
        <translation>Obrazec</translation>
    </message>
</context>
<context>
    <name>BuildUpSeries</name>
    <message>
        <source>Enter the electron counts, for example 10, 100, 3000.</source>
        <translation>Zadejte počty elektronů, například 10, 100, 3000.</translation>
    </message>
    <message>
        <source>A series has at most %1 counts; these are %2.</source>
        <translation>Série může mít nejvýše %1 snímků; zadaných počtů je %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of electrons.</source>
        <translation>„%1“ není celý počet elektronů.</translation>
    </message>
    <message>
        <source>Each count must be from %1 to %2; %3 is not.</source>
        <translation>Každý počet musí být od %1 do %2; %3 mezi ně nepatří.</translation>
    </message>
    <message>
        <source>The counts must rise from left to right, but %1 follows %2.</source>
        <translation>Počty musí zleva doprava stoupat, ale po %2 následuje %1.</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>The caption under each picture of a series: N, the number of electrons on it, is %1.</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>Save build-up series</source>
        <translation>Uložit sérii snímků</translation>
    </message>
    <message>
        <source>Save build-up series for printing</source>
        <translation>Uložit sérii snímků pro tisk</translation>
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
        <translation>Snímek %1 z %2, %3 z %4 elektronů, zbývá asi %5</translation>
    </message>
</context>
<context>
    <name>HandlerErrors</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no message of its own.</extracomment>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <extracomment>The help window&apos;s title.</extracomment>
        <translation>Nápověda k programu Velmora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What you see&lt;/h3&gt;&lt;p&gt;The black area is the detection screen of the experiment. It stands for 1 cm² of a real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is one electron that hit the screen.&lt;/p&gt;&lt;h3&gt;The biprism&lt;/h3&gt;&lt;p&gt;The biprism is a thin positively charged wire between two earthed plates. The electron&apos;s wave passes on both sides of the wire, and the wire&apos;s field bends the two parts towards each other, so that they overlap on the screen.&lt;/p&gt;&lt;h3&gt;The pattern&lt;/h3&gt;&lt;p&gt;Each electron goes through the biprism as a wave along two paths at once. Behind it the two waves overlap: where they add up, electrons arrive often; where they cancel, rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) across the screen, one every %4 mm. Counting the half stripes at the two edges, there are %5 bright stripes and %3 dark ones.&lt;/p&gt;&lt;p&gt;The fringes&apos; visibility is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. A bright stripe gets %8 times, a dark stripe %9 times the average number of electrons, so bright stripes are %10 times as bright as dark ones. The dark stripes are not black because the source of the electrons is not a point: waves from different points of it make patterns that are a little shifted, and together they wash the dark stripes partly out (partial coherence). So the source&apos;s coherence sets the visibility: the smaller the source, the closer the visibility comes to 1.&lt;/p&gt;&lt;p&gt;Where a single electron lands is random: one dot tells you nothing about the pattern. Only many random hits, each more likely where the wave is strong, build up the fringes. With ten electrons you see no pattern, with a few thousand the stripes are clear.&lt;/p&gt;&lt;p&gt;There is never more than one electron in the apparatus at a time. Even at %11 electrons per second they are on average %12 µs apart, and each one spends only a few nanoseconds on its way through the microscope. So each dot is one electron on its own, arriving at one place at random, and yet the pattern builds up.&lt;/p&gt;</source>
        <extracomment>The help&apos;s first sections, in HTML. %1 … %12 are numbers the program fills in.</extracomment>
        <translation>&lt;h3&gt;Co vidíte&lt;/h3&gt;&lt;p&gt;Černá plocha je detekční stínítko pokusu. Představuje 1 cm² skutečného stínítka za elektronovým biprismatem: %1 mm na šířku a %2 mm na výšku. Každá bílá tečka je jeden elektron, který dopadl na stínítko.&lt;/p&gt;&lt;h3&gt;Biprisma&lt;/h3&gt;&lt;p&gt;Biprisma je tenký kladně nabitý drátek mezi dvěma uzemněnými deskami. Vlna elektronu prochází po obou stranách drátku a elektrické pole drátku ohýbá obě části k sobě, takže se na stínítku překrývají.&lt;/p&gt;&lt;h3&gt;Obrazec&lt;/h3&gt;&lt;p&gt;Každý elektron prochází biprismatem jako vlna, po dvou drahách současně. Za ním se obě vlny překrývají: kde se sčítají, dopadají elektrony často, kde se ruší, zřídka. Tato interference dvou svazků vytvoří napříč stínítkem světlé a tmavé proužky; počet jejich period (dvojic světlého a tmavého proužku) je %3 a jedna perioda měří %4 mm. Počítáme-li i poloviční proužky na obou okrajích, je počet světlých proužků %5 a tmavých %3.&lt;/p&gt;&lt;p&gt;Viditelnost proužků je %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. Na světlý proužek připadá %8násobek, na tmavý %9násobek průměrného počtu elektronů, takže světlé proužky jsou %10krát jasnější než tmavé. Tmavé proužky nejsou černé, protože zdroj elektronů není bod: vlny z různých míst zdroje vytvářejí obrazce navzájem trochu posunuté a ty dohromady tmavé proužky částečně zaplní (částečná koherence). Viditelnost tedy určuje koherence zdroje: čím menší zdroj, tím blíž je viditelnost k 1.&lt;/p&gt;&lt;p&gt;Kam dopadne jednotlivý elektron, je náhodné: jedna tečka o obrazci nic neprozradí. Teprve mnoho náhodných dopadů, každý pravděpodobnější tam, kde je vlna silná, vytvoří proužky. Při deseti elektronech žádný obrazec neuvidíte, při několika tisících jsou proužky zřetelné.&lt;/p&gt;&lt;p&gt;V přístroji není nikdy víc než jeden elektron najednou. I při %11 elektronech za sekundu je mezi nimi v průměru %12 µs a každý stráví na cestě mikroskopem jen několik nanosekund. Každá tečka je tedy jeden samostatný elektron, který dopadne na náhodné místo – a přesto se obrazec vytvoří.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The electrons&apos; wavelength&lt;/h3&gt;&lt;p&gt;The program stands for electrons accelerated through %1 kV, as in the classic experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p follows from relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, with m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) would give %4 pm.)&lt;/p&gt;&lt;p&gt;The source lies %5 mm in front of the biprism, whose field deflects each beam by %6 µrad towards the other. So the beams seem to come from two virtual sources d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and the microscope&apos;s lenses magnify them %11 times onto the screen: %10 µm · %11 = %12 mm, the spacing of the %13 fringes you see.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the wavelength, in HTML. %1 is the energy in keV (the voltage in kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without relativity, %5 the source&apos;s distance to the biprism in mm, %6 the deflection in µrad, %7 the virtual sources&apos; separation d in µm, %8 the distance from the biprism to the plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm, %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes. &quot;de Broglie&quot; is the physicist&apos;s name.</extracomment>
        <translation>&lt;h3&gt;Vlnová délka elektronů&lt;/h3&gt;&lt;p&gt;Program představuje elektrony urychlené napětím %1 kV jako v klasických experimentech: každý má kinetickou energii E = %1 keV. Při této rychlosti plyne jejich hybnost p z teorie relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, kde m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Jejich de Broglieova vlnová délka je λ = h/p = h·c/(p·c) = %3 pm, kde h·c = 1240 keV·pm. (Bez teorie relativity by vztah λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) dal %4 pm.)&lt;/p&gt;&lt;p&gt;Zdroj leží %5 mm před biprismatem, jehož pole odkloní každý svazek o %6 µrad směrem k druhému. Svazky proto zdánlivě vycházejí ze dvou virtuálních zdrojů vzdálených d = 2 · %5 mm · %6 µrad = %7 µm. Svazky se překrývají %8 mm za biprismatem, ve vzdálenosti L = %9 mm od virtuálních zdrojů. Tam je rozteč proužků λ·L/d = %10 µm a čočky mikroskopu ji na stínítko zvětší %11krát: %10 µm · %11 = %12 mm, rozteč proužků, které vidíte (počet period je %13).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <extracomment>A toggle button of the help window: shows the page with the answers to the questions for the class instead of the help.</extracomment>
        <translation>Poznámky pro učitele</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dots and exposure&lt;/h3&gt;&lt;p&gt;On the screen each electron is a white dot. From some 70000 electrons on, the dots cover the bright stripes completely and they look plain white. &lt;b&gt;Exposure&lt;/b&gt; shows the same electrons as a film or a counting detector records them: each pixel is the brighter, the more electrons hit it, and the brightest pixel is white. The brightness follows the square root of the count, so the stripes keep their shape at any number of electrons, and the grain of chance stays visible. Choose it under &lt;b&gt;Picture type&lt;/b&gt; in the screen&apos;s menu for copying and saving a picture, in the &lt;b&gt;Build-up series&lt;/b&gt; dialog, and with &lt;b&gt;E&lt;/b&gt; in the projector view.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the exposure, in HTML. Name the menu items and the button by their translated captions, in &lt;b&gt;&lt;/b&gt;; E is the key&apos;s letter, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Tečky a expozice&lt;/h3&gt;&lt;p&gt;Na stínítku je každý elektron bílou tečkou. Zhruba od 70000 elektronů tečky zcela zakryjí světlé proužky a ty vypadají jako souvisle bílé. &lt;b&gt;Expozice&lt;/b&gt; ukazuje tytéž elektrony tak, jak je zaznamená film nebo počítací detektor: každý pixel je tím jasnější, čím víc elektronů do něj dopadlo, a nejjasnější pixel je bílý. Jas roste s druhou odmocninou počtu, takže proužky si zachovají svůj tvar při libovolném počtu elektronů a zrnitost náhody zůstane vidět. Zvolíte ji v podnabídce &lt;b&gt;Vzhled obrázku&lt;/b&gt; v nabídce stínítka pro kopírování a ukládání obrázku, v dialogu &lt;b&gt;Série snímků&lt;/b&gt; a klávesou &lt;b&gt;E&lt;/b&gt; v zobrazení pro projektor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; starts a steady stream of electrons; &lt;b&gt;Stop&lt;/b&gt; stops it. The electrons come at regular times: a simplification, since a real source sends them at random moments (see &lt;i&gt;Random arrival times&lt;/i&gt; below).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add 1 el.&lt;/b&gt; sends a single electron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; sends one second&apos;s worth of electrons at once; the time moves on by one second.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear&lt;/b&gt; wipes the screen and sets the time back to 0; a running stream goes on.&lt;/li&gt;&lt;li&gt;The small &lt;b&gt;arrow button&lt;/b&gt; beside &lt;i&gt;Electron flux&lt;/i&gt; raises (upper half) or lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to %2. With one beam blocked only about half of them reach the screen. Hold it down to change the flux quickly.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Time&lt;/i&gt; shows the simulated seconds since the last Clear.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the buttons &lt;b&gt;Run&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Add 1 el.&lt;/b&gt; and &lt;b&gt;Step&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move the focus along all controls, the arrow button included, which Tab skips. On the arrow button, &lt;b&gt;Up&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; raises the flux and &lt;b&gt;Down&lt;/b&gt; lowers it.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menu key&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; or a right click on the screen opens the menu with all of these, saving a picture for printing and About.&lt;/li&gt;&lt;li&gt;In the projector view: &lt;b&gt;Space&lt;/b&gt; runs or stops, &lt;b&gt;S&lt;/b&gt; steps, &lt;b&gt;A&lt;/b&gt; adds one electron, &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; change the flux, &lt;b&gt;Delete&lt;/b&gt; clears, &lt;b&gt;F1&lt;/b&gt; shows this help, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;F11&lt;/b&gt; leaves it.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The intensity profile&lt;/h3&gt;&lt;p&gt;The profile window counts the electrons in narrow strips across the screen and draws the counts as bars: where the bars are high, many electrons arrived. A bar&apos;s height is its count per millimetre of the screen, so the narrower strips at the two edges stand as high as the others; below the bars is the position on the screen in mm. The curve is what the theory expects for the same number of electrons. The more electrons, the closer the bars come to the curve. Its buttons copy the plot, save it as a picture, and save the counts as a table for a spreadsheet.&lt;/p&gt;&lt;p&gt;The window gives the visibility measured from the hits only when the stripes are clearly more than chance: with only a few electrons, chance alone can make stripes that are not there, so the window shows a number only where noise alone would do so less than once in 100000 times. Until then it says that no fringes are detectable yet. The number comes with a range, for example 0.79 ± 0.02: among the screens that show a number, in about two of three the true visibility lies within it. Near 1 the range is lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.&lt;/p&gt;&lt;p&gt;The window also measures the fringe period, the distance from one bright stripe to the next, for example period %4 ± %7 mm, once noise alone would show a period less than once in 1000 times. The ± is one standard error: in about two of three measurements the true period lies between %5 and %6 mm. This is what you measure to find the wavelength: the period divided by the lenses&apos; magnification is λ·L/d.&lt;/p&gt;&lt;h3&gt;The build-up series&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Build-up series&lt;/b&gt; in the screen&apos;s menu takes pictures of one screen as it fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in the famous pictures of this experiment. &lt;b&gt;Start&lt;/b&gt; clears the screen and runs at the flux you set; each picture is taken the moment the screen holds exactly that many electrons, and the stream stops after the last. The pictures then stand side by side in a window, from where you can save them as one picture, or for printing. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt; or a maximise during a series ends it: the pictures taken so far still open side by side.&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the controls, the keys and the tools, in HTML. Name the buttons and menu items by their translated captions, in &lt;b&gt;&lt;/b&gt;. %1 and %2 are the flux&apos;s range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus and plus its error %7. S and A are the keys&apos; letters, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Ovládací prvky&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Spusť&lt;/b&gt; pustí rovnoměrný proud elektronů; &lt;b&gt;Zastav&lt;/b&gt; ho zastaví. Elektrony přicházejí v pravidelných okamžicích: to je zjednodušení, skutečný zdroj je vysílá v náhodných okamžicích (viz &lt;i&gt;Náhodné časy dopadu&lt;/i&gt; níže).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Přidej 1 el.&lt;/b&gt; pošle jeden elektron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Krok&lt;/b&gt; pošle najednou elektrony jedné sekundy; čas se posune o sekundu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vymaž&lt;/b&gt; vymaže stínítko a vrátí čas na 0; běžící proud pokračuje.&lt;/li&gt;&lt;li&gt;Malé &lt;b&gt;tlačítko se šipkami&lt;/b&gt; vedle &lt;i&gt;Toku elektronů&lt;/i&gt; zvyšuje (horní polovina) nebo snižuje (dolní polovina) tok: kolik elektronů dopadne za sekundu na 1 cm², od %1 do %2. Když je jeden svazek zacloněný, dopadne na stínítko jen asi polovina z nich. Když tlačítko podržíte, tok se mění rychle.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Čas&lt;/i&gt; ukazuje simulované sekundy od posledního vymazání.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Klávesy&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; a &lt;b&gt;Shift+Tab&lt;/b&gt; přecházejí mezi tlačítky &lt;b&gt;Spusť&lt;/b&gt;, &lt;b&gt;Vymaž&lt;/b&gt;, &lt;b&gt;Zastav&lt;/b&gt;, &lt;b&gt;Přidej 1 el.&lt;/b&gt; a &lt;b&gt;Krok&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; nebo &lt;b&gt;mezerník&lt;/b&gt; stiskne tlačítko, které má fokus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Šipky&lt;/b&gt; posouvají fokus po všech ovládacích prvcích včetně tlačítka se šipkami, které Tab přeskakuje. Na tlačítku se šipkami tok zvýší &lt;b&gt;šipka nahoru&lt;/b&gt; nebo &lt;b&gt;mezerník&lt;/b&gt; a sníží &lt;b&gt;šipka dolů&lt;/b&gt;.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Klávesa nabídky&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; nebo klepnutí pravým tlačítkem myši na stínítko otevře nabídku se všemi těmito příkazy a navíc s příkazy „Uložit obrázek pro tisk“ a „O programu Velmora“.&lt;/li&gt;&lt;li&gt;V zobrazení pro projektor: &lt;b&gt;mezerník&lt;/b&gt; spustí nebo zastaví, &lt;b&gt;S&lt;/b&gt; provede krok, &lt;b&gt;A&lt;/b&gt; přidá jeden elektron, &lt;b&gt;šipka nahoru&lt;/b&gt; a &lt;b&gt;šipka dolů&lt;/b&gt; mění tok, &lt;b&gt;Delete&lt;/b&gt; vymaže, &lt;b&gt;F1&lt;/b&gt; ukáže tuto nápovědu, &lt;b&gt;Esc&lt;/b&gt; nebo &lt;b&gt;F11&lt;/b&gt; zobrazení ukončí.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Profil intenzity&lt;/h3&gt;&lt;p&gt;Okno profilu počítá elektrony v úzkých pruzích napříč stínítkem a počty kreslí jako sloupce: kde jsou sloupce vysoké, dopadlo mnoho elektronů. Výška sloupce je jeho počet na milimetr stínítka, takže užší pruhy na obou okrajích jsou stejně vysoké jako ostatní; pod sloupci je poloha na stínítku v mm. Křivka ukazuje, co pro stejný počet elektronů předpovídá teorie. Čím víc elektronů, tím víc se sloupce křivce přibližují. Tlačítka okna zkopírují graf, uloží ho jako obrázek a uloží počty jako tabulku pro tabulkový procesor.&lt;/p&gt;&lt;p&gt;Viditelnost změřenou z dopadů okno uvede, až když jsou proužky zřetelně víc než náhoda: při malém počtu elektronů může sama náhoda vytvořit proužky, které tam nejsou, a číslo se objeví jen tam, kde by ho samotný šum ukázal méně než jednou ze 100000 případů. Do té doby okno oznamuje, že proužky zatím nejsou prokazatelné. Číslo je uvedeno s rozmezím, například 0,79 ± 0,02: mezi obrazovkami, které číslo ukazují, v něm skutečná viditelnost leží zhruba ve dvou ze tří. Blízko 1 je rozmezí nesouměrné, například 0,93 +0,07 −0,20, protože viditelnost nemůže být větší než 1.&lt;/p&gt;&lt;p&gt;Okno měří i periodu proužků, vzdálenost od jednoho světlého proužku k dalšímu, například perioda %4 ± %7 mm, jakmile by ji samotný šum ukázal méně než jednou z 1000 případů. ± je jedna směrodatná chyba: zhruba ve dvou ze tří měření leží skutečná perioda mezi %5 a %6 mm. Právě to měříte, když chcete určit vlnovou délku: perioda dělená zvětšením čoček je λ·L/d.&lt;/p&gt;&lt;h3&gt;Série snímků&lt;/h3&gt;&lt;p&gt;Příkaz &lt;b&gt;Série snímků&lt;/b&gt; v nabídce stínítka pořizuje snímky jednoho stínítka, jak se plní, při rostoucích počtech elektronů, které si zvolíte: výchozí jsou 10, 100, 3000, 20000 a 70000, jako na slavných snímcích tohoto pokusu. &lt;b&gt;Spustit&lt;/b&gt; vymaže stínítko a pustí elektrony s nastaveným tokem; každý snímek se pořídí v okamžiku, kdy je na stínítku přesně tolik elektronů, a po posledním se proud zastaví. Snímky se pak zobrazí vedle sebe v okně, odkud je můžete uložit jako jeden obrázek nebo pro tisk. &lt;b&gt;Zastav&lt;/b&gt;, &lt;b&gt;Vymaž&lt;/b&gt; nebo maximalizace okna během série sérii ukončí: dosud pořízené snímky se přesto otevřou vedle sebe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the projector view, &lt;b&gt;P&lt;/b&gt; shows or hides the intensity profile under the picture.&lt;/li&gt;</source>
        <translation>&lt;li&gt;V zobrazení pro projektor &lt;b&gt;P&lt;/b&gt; ukáže nebo skryje profil intenzity pod obrazem.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Without F1, F11 or a Menu key, as on a Chromebook: &lt;b&gt;%1&lt;/b&gt; shows this help, &lt;b&gt;%2&lt;/b&gt; opens and leaves the projector view, &lt;b&gt;%3&lt;/b&gt; opens the screen&apos;s menu.&lt;/li&gt;</source>
        <extracomment>%1, %2 and %3 are keys, such as Ctrl+Shift+H.</extracomment>
        <translation>&lt;li&gt;Bez kláves F1, F11 a klávesy nabídky, jako na Chromebooku: &lt;b&gt;%1&lt;/b&gt; ukáže tuto nápovědu, &lt;b&gt;%2&lt;/b&gt; otevře a zavře zobrazení pro projektor, &lt;b&gt;%3&lt;/b&gt; otevře nabídku stínítka.&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>PageFit</name>
    <message>
        <source>Turn the phone on its side for a larger picture and larger buttons.</source>
        <extracomment>Under the window on a phone held upright, in a browser.</extracomment>
        <translation>Otočte telefon na bok: obraz i tlačítka budou větší.</translation>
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
        <translation>Velmora, simulace elektronového biprismatu, vykreslená jako jeden obrázek. Pro čtečku obrazovky jsou její údaje a ovládací prvky těsně před ním.</translation>
    </message>
    <message>
        <source>Readouts</source>
        <extracomment>The web page&apos;s group of lines a screen reader says as they change.</extracomment>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The web page&apos;s group of the main window&apos;s buttons and flux, for a screen reader.</extracomment>
        <translation>Ovládací prvky</translation>
    </message>
</context>
<context>
    <name>PatternWords</name>
    <message>
        <source>empty</source>
        <extracomment>The detection screen&apos;s pattern as a screen reader says it: no dots at all.</extracomment>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>scattered dots, no pattern yet</source>
        <extracomment>The detection screen&apos;s pattern: a few dots, no stripes to be seen yet.</extracomment>
        <translation>rozptýlené body, zatím žádný obrazec</translation>
    </message>
    <message>
        <source>stripes begin to show</source>
        <extracomment>The detection screen&apos;s pattern: the interference fringes are starting to appear.</extracomment>
        <translation>začínají se objevovat proužky</translation>
    </message>
    <message numerus="yes">
        <source>%n bright</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n světlý</numerusform>
            <numerusform>%n světlé</numerusform>
            <numerusform>%n světlých</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n tmavý</numerusform>
            <numerusform>%n tmavé</numerusform>
            <numerusform>%n tmavých</numerusform>
        </translation>
    </message>
    <message>
        <source>clear stripes: %1 and %2, about %3 mm apart</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes. %1 is &quot;5 bright&quot;, %2 &quot;4 dark&quot;, %3 the distance between two bright fringes in millimetres, &quot;3.4&quot;.</extracomment>
        <translation>zřetelné proužky: %1 a %2, asi %3 mm od sebe</translation>
    </message>
    <message>
        <source>no stripes: the dots spread evenly</source>
        <extracomment>The detection screen&apos;s pattern with a beam blocked or marked: no fringes at all.</extracomment>
        <translation>žádné proužky: body jsou rozloženy rovnoměrně</translation>
    </message>
    <message>
        <source>clear stripes</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes, said without their count and spacing while &quot;Predict first&quot; hides them.</extracomment>
        <translation>zřetelné proužky</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Could not save the picture as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Obrázek se nepodařilo uložit jako %1: %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>Save picture for printing</source>
        <translation>Uložit obrázek pro tisk</translation>
    </message>
</context>
<context>
    <name>PrintablePicture</name>
    <message>
        <source>%1 · %2 · %3 · screen 1 cm²</source>
        <extracomment>The caption under a picture for printing: %1 the electron count (&quot;5000 electrons&quot;), %2 the time readout, %3 the flux readout; the screen stands for 1 cm².</extracomment>
        <translation>%1 · %2 · %3 · stínítko 1 cm²</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>the printer reported an error</source>
        <translation>tiskárna ohlásila chybu</translation>
    </message>
</context>
<context>
    <name>ProfileExport</name>
    <message>
        <source>Save plot</source>
        <translation>Uložit graf</translation>
    </message>
    <message>
        <source>Could not save the plot as %1: %2</source>
        <translation>Graf se nepodařilo uložit jako %1: %2</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Uložit data</translation>
    </message>
    <message>
        <source>Could not save the data as %1: %2</source>
        <translation>Data se nepodařilo uložit jako %1: %2</translation>
    </message>
    <message>
        <source>Velmora intensity profile</source>
        <translation>Profil intenzity z programu Velmora</translation>
    </message>
    <message>
        <source>electrons: %1</source>
        <translation>počet elektronů: %1</translation>
    </message>
    <message>
        <source>the screen is %1 mm wide; X from its left edge; the bins are whole pixel columns</source>
        <translation>stínítko je široké %1 mm; X se měří od jeho levého okraje; každý interval tvoří celé sloupce pixelů</translation>
    </message>
    <message>
        <source>theory: the interference pattern&apos;s mean count in the bin for this many electrons</source>
        <translation>teorie: střední počet v intervalu podle interferenčního obrazce pro tento počet elektronů</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <extracomment>A comment line of the saved table naming the experiment setup behind its counts.</extracomment>
        <translation>nastavení: %1</translation>
    </message>
    <message>
        <source>Save data for students</source>
        <translation>Uložit data pro žáky</translation>
    </message>
    <message>
        <source>electrons_per_mm: the count over the bin&apos;s width; its error: the count&apos;s square root over the width</source>
        <extracomment>A comment line of the saved table on its last two columns.</extracomment>
        <translation>electrons_per_mm: počet dělený šířkou intervalu; jeho chyba: odmocnina z počtu dělená šířkou</translation>
    </message>
</context>
<context>
    <name>ProfileSheet</name>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Uložit jako PD&amp;F</translation>
    </message>
    <message>
        <source>Save as PDF for st&amp;udents</source>
        <extracomment>On the plot&apos;s menu: the worksheet without the answers, as the students&apos; table.</extracomment>
        <translation>Uložit PDF pro &amp;žáky</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Vytisknout…</translation>
    </message>
    <message>
        <source>Print for stude&amp;nts…</source>
        <translation>Vytisknout pro žák&amp;y…</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The Close button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Zrušit</translation>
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
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it and does nothing.</extracomment>
        <translation>Zrušit</translation>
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
        <translation>Čas = %1 s</translation>
    </message>
    <message>
        <source>Electron flux = %1 el./s/cm^2</source>
        <extracomment>The flux label. %1 is the electron flux, padded to five characters, in electrons per second per square centimetre. At &quot;10000&quot; the label must end before the flux&apos;s arrow button: shorten the words, not the unit.</extracomment>
        <translation>Tok elektronů = %1 el./s/cm²</translation>
    </message>
    <message>
        <source>1 electron</source>
        <extracomment>A count of electrons, on its own or in longer texts: the window titles, picture captions, the file names offered.</extracomment>
        <translation>1 elektron</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons</source>
        <extracomment>A count of electrons other than one; %n is the number.</extracomment>
        <translation>
            <numerusform>%n elektron</numerusform>
            <numerusform>%n elektrony</numerusform>
            <numerusform>%n elektronů</numerusform>
        </translation>
    </message>
    <message>
        <source>no fringes detectable yet (1 electron)</source>
        <extracomment>Shown instead of the fringe visibility while the hits cannot yet be told from a screen without fringes (a statistical test at a false-alarm rate of 1e-5).</extracomment>
        <translation>zatím žádné prokazatelné proužky (1 elektron)</translation>
    </message>
    <message numerus="yes">
        <source>no fringes detectable yet (%n electrons)</source>
        <extracomment>As &quot;no fringes detectable yet (1 electron)&quot;, for other counts; %n is the count.</extracomment>
        <translation>
            <numerusform>zatím žádné prokazatelné proužky (%n elektron)</numerusform>
            <numerusform>zatím žádné prokazatelné proužky (%n elektrony)</numerusform>
            <numerusform>zatím žádné prokazatelné proužky (%n elektronů)</numerusform>
        </translation>
    </message>
    <message>
        <source>visibility %1 (theory %2)</source>
        <extracomment>The measured fringe visibility with its 68 % interval, &quot;0.799 ± 0.004&quot;, or &quot;0.93 +0.07 −0.20&quot; where the interval is lopsided (near 0 or 1), and the theory&apos;s value, &quot;0.80&quot;. Visibility (contrast) is (Imax − Imin)/(Imax + Imin).</extracomment>
        <translation>viditelnost %1 (teorie %2)</translation>
    </message>
    <message>
        <source>Time: 1 second</source>
        <extracomment>What a screen reader says for the time label.</extracomment>
        <translation>Čas: 1 sekunda</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n seconds</source>
        <extracomment>What a screen reader says for the time label; %n is the simulated time in seconds.</extracomment>
        <translation>
            <numerusform>Čas: %n sekunda</numerusform>
            <numerusform>Čas: %n sekundy</numerusform>
            <numerusform>Čas: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Electron flux: 1 electron per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label: the units in words, no abbreviations.</extracomment>
        <translation>Tok elektronů: 1 elektron za sekundu na čtvereční centimetr</translation>
    </message>
    <message numerus="yes">
        <source>Electron flux: %n electrons per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label; %n is the flux.</extracomment>
        <translation>
            <numerusform>Tok elektronů: %n elektron za sekundu na čtvereční centimetr</numerusform>
            <numerusform>Tok elektronů: %n elektrony za sekundu na čtvereční centimetr</numerusform>
            <numerusform>Tok elektronů: %n elektronů za sekundu na čtvereční centimetr</numerusform>
        </translation>
    </message>
    <message>
        <source>The area of the image is 1 square centimetre</source>
        <extracomment>What a screen reader says for the label &quot;The area of the image is 1 cm^2&quot;.</extracomment>
        <translation>Plocha obrazu je 1 čtvereční centimetr</translation>
    </message>
    <message>
        <source>1 electron on the screen</source>
        <extracomment>The detection screen&apos;s tooltip and what a screen reader says of it.</extracomment>
        <translation>1 elektron na stínítku</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons on the screen</source>
        <extracomment>The detection screen&apos;s tooltip; %n is the number of electrons on it.</extracomment>
        <translation>
            <numerusform>%n elektron na stínítku</numerusform>
            <numerusform>%n elektrony na stínítku</numerusform>
            <numerusform>%n elektronů na stínítku</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tabulky CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Obrázky PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupDescription</name>
    <message>
        <source>right beam blocked</source>
        <extracomment>The right beam is stopped, so only the left one reaches the screen.</extracomment>
        <translation>pravý svazek zacloněn</translation>
    </message>
    <message>
        <source>left beam blocked</source>
        <extracomment>The left beam is stopped, so only the right one reaches the screen.</extracomment>
        <translation>levý svazek zacloněn</translation>
    </message>
    <message>
        <source>which-way marked</source>
        <extracomment>A which-way detector marks which side of the biprism each electron passed.</extracomment>
        <translation>dráha označena</translation>
    </message>
    <message numerus="yes">
        <source>%n fringes</source>
        <extracomment>The number of fringe periods across the screen, set by the biprism voltage.</extracomment>
        <translation>
            <numerusform>%n proužek</numerusform>
            <numerusform>%n proužky</numerusform>
            <numerusform>%n proužků</numerusform>
        </translation>
    </message>
    <message>
        <source>coherence %1</source>
        <extracomment>The fringes&apos; modulation V set by the source&apos;s size: 1 fully coherent, 0 no fringes.</extracomment>
        <translation>koherence %1</translation>
    </message>
    <message>
        <source>random arrivals</source>
        <extracomment>The electrons arrive at random times (a Poisson process), not a fixed count a tick.</extracomment>
        <translation>náhodné časy dopadu</translation>
    </message>
    <message>
        <source>standard setup</source>
        <translation>standardní nastavení</translation>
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
        <translation>&lt;h3&gt;Pokusy&lt;/h3&gt;&lt;p&gt;Příkaz &lt;b&gt;Nastavení experimentu…&lt;/b&gt; v nabídce stínítka otevře malý panel, kde můžete zaclonit svazek, označit dráhy elektronů, změnit napětí na biprismatu nebo velikost zdroje, případně nechat elektrony dopadat v náhodných okamžicích. Změna platí od dalšího elektronu: tečky, které už na stínítku jsou, zůstanou až do vymazání, takže jedno stínítko může zachytit dvě nastavení, jedno po druhém. Okno profilu pak uvede, ze kterých nastavení jeho elektrony pocházejí, a jeho tlačítko &lt;b&gt;Ponechat jako referenci&lt;/b&gt; uchová histogram v současném stavu jako obrys, i po vymazání a změnách nastavení, pro srovnání s dalším měřením. &lt;b&gt;Standardní nastavení&lt;/b&gt; vrátí vše do výchozího stavu.&lt;/p&gt;&lt;h4&gt;Jeden svazek zacloněný&lt;/h4&gt;&lt;p&gt;Zvolte &lt;i&gt;Jen levý svazek&lt;/i&gt; nebo &lt;i&gt;Jen pravý svazek&lt;/i&gt; a spusťte. Dopadne asi o polovinu méně elektronů než s oběma svazky a žádné proužky nevzniknou: elektrony se rozprostřou rovnoměrně po stínítku. Clonka zastaví každý elektron, který zachytí, tedy polovinu z nich; ty, které projdou, přišly jen jednou drahou, a samotná vlna nemá s čím interferovat. (Program jeden svazek idealizuje jako rovnoměrný po celém stínítku.) V místě tmavého proužku přinesou oba svazky dohromady %1násobek průměrného počtu elektronů, jeden svazek sám %2násobek.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Otázka pro třídu:&lt;/i&gt; Přinese otevření druhé dráhy do míst tmavých proužků víc elektronů, nebo méně?&lt;/p&gt;&lt;h4&gt;Kudy?&lt;/h4&gt;&lt;p&gt;Zvolte &lt;i&gt;Oba svazky, označené detektorem dráhy&lt;/i&gt;. Dopadnou všechny elektrony, stejně jako při obou otevřených svazcích, ale proužky zmizí. Každý elektron teď nese značku strany, kudy prošel, takže obě dráhy lze rozlišit – a dráhy, které lze rozlišit, spolu neinterferují: elektrony obou svazků se prostě sečtou.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Otázka pro třídu:&lt;/i&gt; Nic elektrony nezastavuje, a přesto proužky mizí. Co se změnilo?&lt;/p&gt;&lt;h4&gt;Napětí na biprismatu&lt;/h4&gt;&lt;p&gt;Zvolte napětí: čím je vyšší, tím víc proužků a tím hustěji u sebe. Pole drátku odkloní každý svazek o úhel, který roste s napětím, takže dva virtuální zdroje, z nichž svazky zdánlivě vycházejí, jsou dál od sebe: jejich vzdálenost d roste úměrně napětí. Rozteč proužků je λ·L/d, na stínítko zvětšená čočkami, a proto se s rostoucím napětím zmenšuje: při standardním napětí je počet proužků %3 a jejich rozteč %4 mm, při dvojnásobném napětí je počet proužků %5 a rozteč %6 mm. Stínítko zůstává vždy uvnitř oblasti, kde se oba svazky překrývají.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Otázka pro třídu:&lt;/i&gt; Když napětí zdvojnásobíme, jak daleko od sebe budou proužky?&lt;/p&gt;&lt;h4&gt;Koherence: velikost zdroje&lt;/h4&gt;&lt;p&gt;Zvolte velikost zdroje. U bodového zdroje jsou tmavé proužky černé (viditelnost 1,0); čím větší zdroj, tím bledší proužky, až je velmi velký zdroj rozmaže úplně (0). Každý bod zdroje vytváří vlastní obrazec, trochu posunutý vůči obrazcům sousedních bodů; čím víc jsou tyto obrazce rozprostřené, tím víc světlé proužky jedněch zaplňují tmavé proužky druhých. Měří to viditelnost v okně profilu. (Ve skutečném mikroskopu rozmazání roste i s napětím; zde jsou obě veličiny oddělené, abyste mohli měnit vždy jen jednu.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Otázka pro třídu:&lt;/i&gt; Když je zdroj tak velký, že proužky zmizely, vrátí je čekání na další elektrony?&lt;/p&gt;&lt;h4&gt;Náhodné časy dopadu&lt;/h4&gt;&lt;p&gt;V poli Časy dopadu zvolte &lt;i&gt;náhodné&lt;/i&gt;, nastavte malý tok a spusťte. Elektrony už nepřicházejí v pravidelném rytmu: někdy dva těsně po sobě, jindy dlouhá pauza. Každý opouští zdroj sám za sebe, v okamžiku, o kterém nic předem nerozhoduje: Poissonův proces. Každý se na stínítku objeví ve svém vlastním okamžiku; počet elektronů za sekundu je náhodný, v průměru roven toku. &lt;b&gt;Přidej 1 el.&lt;/b&gt; dál pošle právě jeden.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Otázka pro třídu:&lt;/i&gt; Jestliže elektrony přicházejí jeden po druhém v náhodných okamžicích, jak se z nich přesto mohou vytvořit proužky?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>&amp;Both beams (standard)</source>
        <extracomment>The biprism&apos;s two beams, left and right of its wire, both reaching the screen.</extracomment>
        <translation>&amp;Oba svazky (standardní)</translation>
    </message>
    <message>
        <source>The two beams overlap on the screen and interfere</source>
        <translation>Oba svazky se na stínítku překrývají a interferují</translation>
    </message>
    <message>
        <source>&amp;Left beam only (right beam blocked)</source>
        <extracomment>A blocker stops the beam right of the wire; the left one alone reaches the screen.</extracomment>
        <translation>Jen &amp;levý svazek (pravý svazek zacloněn)</translation>
    </message>
    <message>
        <source>A blocker stops the right beam: half the electrons</source>
        <translation>Clonka zastaví pravý svazek: polovina elektronů</translation>
    </message>
    <message>
        <source>&amp;Right beam only (left beam blocked)</source>
        <extracomment>A blocker stops the beam left of the wire; the right one alone reaches the screen.</extracomment>
        <translation>Jen &amp;pravý svazek (levý svazek zacloněn)</translation>
    </message>
    <message>
        <source>A blocker stops the left beam: half the electrons</source>
        <translation>Clonka zastaví levý svazek: polovina elektronů</translation>
    </message>
    <message>
        <source>Both beams, &amp;marked by a which-way detector</source>
        <extracomment>Both beams reach the screen, but a which-way detector marks which side of the wire each electron passed, so the beams no longer interfere.</extracomment>
        <translation>Oba svazky, označené &amp;detektorem dráhy</translation>
    </message>
    <message>
        <source>Each electron is marked with the side it passed: all of them arrive, no interference</source>
        <translation>Každý elektron nese značku strany, kudy prošel: dopadnou všechny, bez interference</translation>
    </message>
    <message>
        <source>point source</source>
        <extracomment>The electron source&apos;s size, which sets how far the fringes are washed out.</extracomment>
        <translation>bodový zdroj</translation>
    </message>
    <message>
        <source>small source</source>
        <translation>malý zdroj</translation>
    </message>
    <message>
        <source>medium source</source>
        <translation>střední zdroj</translation>
    </message>
    <message>
        <source>large source</source>
        <translation>velký zdroj</translation>
    </message>
    <message>
        <source>very large source</source>
        <translation>velmi velký zdroj</translation>
    </message>
    <message numerus="yes">
        <source>×%1 — %n fringes, %2 mm apart</source>
        <extracomment>The biprism voltage relative to the standard one, the number of fringe periods across the screen it gives, and their spacing on the screen.</extracomment>
        <translation>
            <numerusform>×%1 — %n proužek, rozteč %2 mm</numerusform>
            <numerusform>×%1 — %n proužky, rozteč %2 mm</numerusform>
            <numerusform>×%1 — %n proužků, rozteč %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source> (standard)</source>
        <extracomment>Marks the choice of the standard experiment.</extracomment>
        <translation> (standardní)</translation>
    </message>
    <message>
        <source>%1 — visibility %2</source>
        <extracomment>A source size and the fringes&apos; visibility V it gives (1 for a point source, 0 for no fringes at all).</extracomment>
        <translation>%1 — viditelnost %2</translation>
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
        <translation>Série snímků</translation>
    </message>
    <message>
        <source>A picture of the screen at each of these &amp;electron counts:</source>
        <translation>Snímek stínítka při každém z těchto &amp;počtů elektronů:</translation>
    </message>
    <message>
        <source>Electron counts</source>
        <translation>Počty elektronů</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the build-up series.</extracomment>
        <translation>&amp;Spustit</translation>
    </message>
    <message>
        <source>The screen shows %1. A build-up series starts on a blank screen: clear it now?</source>
        <translation>Na stínítku vidíte %1. Série snímků začíná s prázdným stínítkem: vymazat ho teď?</translation>
    </message>
    <message>
        <source>Clear and &amp;start</source>
        <translation>Vymazat a &amp;spustit</translation>
    </message>
    <message>
        <source>Rising from left to right, from %1 to %2, separated by commas, each written without thousands separators (3000, not 3,000). Start clears the screen as Clear does and runs at the current flux; the run stops at the last count.</source>
        <extracomment>%1 and %2 are the smallest and largest counts. Name the Clear button by its caption. A thousands separator (a comma, a point or a space) splits a count in two, so the example shows the separator your language writes.</extracomment>
        <translation>Vzestupně zleva doprava, od %1 do %2, oddělené čárkami a bez oddělovačů tisíců (3000, ne 3&#xa0;000). Spustit vymaže stínítko jako tlačítko Vymaž a pustí elektrony s nastaveným tokem; u posledního počtu se proud zastaví.</translation>
    </message>
</context>
<context>
    <name>TBuildUpView</name>
    <message>
        <source>Build-up series</source>
        <translation>Série snímků</translation>
    </message>
    <message>
        <source>Pictures of the screen at %1 electrons</source>
        <extracomment>What a screen reader says of the pictures; %1 lists the counts, &quot;10, 100, 3000&quot;.</extracomment>
        <translation>Snímky stínítka při počtech elektronů %1</translation>
    </message>
</context>
<context>
    <name>TBuildUpWindow</name>
    <message>
        <source>Velmora — build-up series</source>
        <translation>Velmora — série snímků</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Saves the pictures side by side as one PNG.</extracomment>
        <translation>&amp;Uložit…</translation>
    </message>
    <message>
        <source>Save for &amp;printing…</source>
        <extracomment>Saves them inverted (black dots on white), each with its readouts.</extracomment>
        <translation>Uložit pro &amp;tisk…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Detection screen</source>
        <extracomment>The black area where the electrons arrive, as a screen reader names it.</extracomment>
        <translation>Detekční stínítko</translation>
    </message>
    <message>
        <source>The area of the image is 1 cm^2</source>
        <extracomment>The label above the detection screen, at its left; it must end before the time label.</extracomment>
        <translation>Plocha obrazu je 1 cm²</translation>
    </message>
    <message>
        <source>Electron flux</source>
        <extracomment>The arrow button that raises and lowers the flux, as a screen reader names it.</extracomment>
        <translation>Tok elektronů</translation>
    </message>
    <message>
        <source>Add 1 el.</source>
        <extracomment>A button 107 pixels wide: sends one electron. Shorten as &quot;el.&quot; does.</extracomment>
        <translation>Přidej 1 el.</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).</extracomment>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A button 75 pixels wide: starts the stream of electrons.</extracomment>
        <translation>Spusť</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A button 75 pixels wide: stops the stream of electrons.</extracomment>
        <translation>Zastav</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide: blanks the detection screen and sets the time to zero.</extracomment>
        <translation>Vymaž</translation>
    </message>
    <message>
        <source>Add one electron</source>
        <translation>Přidat jeden elektron</translation>
    </message>
    <message>
        <source>Sends a single electron to the screen</source>
        <translation>Pošle na stínítko jeden elektron</translation>
    </message>
    <message>
        <source>Step one second</source>
        <translation>Krok o jednu sekundu</translation>
    </message>
    <message>
        <source>Adds one simulated second of electrons at once</source>
        <translation>Přidá najednou elektrony jedné simulované sekundy</translation>
    </message>
    <message>
        <source>Starts the stream of electrons</source>
        <translation>Spustí proud elektronů</translation>
    </message>
    <message>
        <source>Stops the stream of electrons</source>
        <translation>Zastaví proud elektronů</translation>
    </message>
    <message>
        <source>Blanks the screen and sets the time to zero</source>
        <translation>Vymaže stínítko a vynuluje čas</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Není k dispozici dost časovačů</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <extracomment>The screen menu&apos;s submenu that lists the languages.</extracomment>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <extracomment>The first item of the Language submenu: the language of the computer&apos;s own settings.</extracomment>
        <translation>&amp;Jazyk systému</translation>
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
        <translation>&amp;Letter…</translation>
    </message>
</context>
<context>
    <name>TProfilePlot</name>
    <message>
        <source>Intensity profile</source>
        <extracomment>The plot as a screen reader names it.</extracomment>
        <translation>Profil intenzity</translation>
    </message>
    <message>
        <source>X on the detection screen (mm)</source>
        <extracomment>The horizontal axis&apos;s title: the position across the detection screen in millimetres.</extracomment>
        <translation>X na detekčním stínítku (mm)</translation>
    </message>
    <message>
        <source>electrons per mm</source>
        <extracomment>The vertical axis&apos;s title: the bars&apos; heights, electrons per millimetre of the screen.</extracomment>
        <translation>počet elektronů na mm</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>The legend&apos;s name for the bars: the electrons counted (detector hits).</extracomment>
        <translation>dopady</translation>
    </message>
</context>
<context>
    <name>TProfileWindow</name>
    <message>
        <source>Velmora — intensity profile</source>
        <extracomment>The profile window&apos;s title.</extracomment>
        <translation>Velmora — profil intenzity</translation>
    </message>
    <message>
        <source>theory: each setup&apos;s pattern for its electrons, added</source>
        <extracomment>The legend of the expected curve of a screen whose electrons came from several setups: each setup&apos;s own pattern for the electrons it gave, added up.</extracomment>
        <translation>teorie: součet obrazců jednotlivých nastavení pro jejich elektrony</translation>
    </message>
    <message>
        <source>theory N/W: no fringes</source>
        <extracomment>The legend of the expected curve where the electrons spread evenly, without fringes.</extracomment>
        <translation>teorie N/W: bez proužků</translation>
    </message>
    <message>
        <source>theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</source>
        <extracomment>The legend&apos;s name for the curve: N electrons on a screen W wide, x across it, the bright zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes. Translate &quot;theory&quot; only.</extracomment>
        <translation>teorie (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</translation>
    </message>
    <message>
        <source>no fringes (%1; none expected)</source>
        <extracomment>Said where the setup (a blocked beam, a which-way marker, a very large source) makes no fringes at all, so more electrons will not bring them. %1 is the electron count, &quot;5000 electrons&quot;.</extracomment>
        <translation>bez proužků (%1; žádné se neočekávají)</translation>
    </message>
    <message>
        <source>N = %1 electrons, W = %2 mm</source>
        <comment>several setups</comment>
        <extracomment>Under the legend: N is the sum of the electrons each setup gave, as &quot;498 + 502&quot;; %2 the screen&apos;s width W in mm.</extracomment>
        <translation>N = %1 elektronů, W = %2 mm</translation>
    </message>
    <message>
        <source>N = 1 electron, W = %1 mm</source>
        <extracomment>Under the legend: what N and W in the curve&apos;s formula stand for now.</extracomment>
        <translation>N = 1 elektron, W = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>N = %n electrons, W = %1 mm</source>
        <extracomment>Under the legend, for N other than one; %n is N, %1 the screen&apos;s width W in mm.</extracomment>
        <translation>
            <numerusform>N = %n elektron, W = %1 mm</numerusform>
            <numerusform>N = %n elektrony, W = %1 mm</numerusform>
            <numerusform>N = %n elektronů, W = %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>&amp;Kopírovat graf</translation>
    </message>
    <message>
        <source>Copies the plot to the clipboard as a picture</source>
        <translation>Zkopíruje graf jako obrázek do schránky</translation>
    </message>
    <message>
        <source>&amp;Save plot…</source>
        <translation>&amp;Uložit graf…</translation>
    </message>
    <message>
        <source>Saves the plot as a PNG picture</source>
        <translation>Uloží graf jako obrázek PNG</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Uložit &amp;data…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts and the theory as a CSV table for a spreadsheet</source>
        <translation>Uloží počty v intervalech a teorii jako tabulku CSV pro tabulkový procesor</translation>
    </message>
    <message>
        <source>Remove &amp;reference</source>
        <extracomment>The reference is a histogram kept as an outline, to compare a later run against.</extracomment>
        <translation>Odebrat &amp;referenci</translation>
    </message>
    <message>
        <source>Keep as &amp;reference</source>
        <translation>Ponechat jako &amp;referenci</translation>
    </message>
    <message>
        <source>Removes the outline of the kept histogram</source>
        <translation>Odebere obrys uloženého histogramu</translation>
    </message>
    <message>
        <source>Keeps the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against</source>
        <translation>Ponechá histogram v současném stavu jako obrys, i po vymazání a změnách nastavení, pro srovnání s dalším měřením</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run.</extracomment>
        <translation>reference: %1</translation>
    </message>
    <message>
        <source>no fringes (none expected)</source>
        <extracomment>The profile&apos;s headline, after the electron count, where the setup makes no fringes at all (a blocked beam, a which-way marker, a very large source).</extracomment>
        <translation>bez proužků (žádné se neočekávají)</translation>
    </message>
    <message>
        <source>no fringes detectable yet</source>
        <extracomment>The profile&apos;s headline, after the electron count, while the hits cannot yet be told from a screen without fringes.</extracomment>
        <translation>zatím žádné prokazatelné proužky</translation>
    </message>
    <message>
        <source>period %1 mm</source>
        <extracomment>The fringe period measured from the hits, with its standard error: &quot;3.45 ± 0.02&quot;; mm is millimetres. The distance from one bright fringe to the next on the screen.</extracomment>
        <translation>perioda proužků %1 mm</translation>
    </message>
    <message>
        <source>Save data for s&amp;tudents…</source>
        <extracomment>On the plot&apos;s menu: the saved table without the answers, for a worksheet.</extracomment>
        <translation>Uložit data pro ža&amp;ky…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts alone, without the measured visibility and period, the theory or the setup, for a worksheet</source>
        <translation>Uloží jen počty v intervalech, bez naměřené viditelnosti a periody, teorie a nastavení, pro pracovní list</translation>
    </message>
    <message>
        <source>reference: %1, scaled to %2</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run, drawn for the electrons on the screen now: &quot;reference: 20000 electrons, scaled to 20 electrons&quot;.</extracomment>
        <translation>reference: %1, přepočteno na %2</translation>
    </message>
    <message>
        <source>Re&amp;veal the answers</source>
        <extracomment>A button of the profile while &quot;Predict first&quot; hides the theory and the measured numbers: shows them again, in every window.</extracomment>
        <translation>&amp;Odhalit odpovědi</translation>
    </message>
</context>
<context>
    <name>TProjectorView</name>
    <message>
        <source>● Running</source>
        <extracomment>The projector view&apos;s running state, in large letters at the top right; keep the sign.</extracomment>
        <translation>● Běží</translation>
    </message>
    <message>
        <source>■ Stopped</source>
        <translation>■ Zastaveno</translation>
    </message>
    <message>
        <source>Velmora — projector view</source>
        <extracomment>The projector view&apos;s title, which the task bar shows.</extracomment>
        <translation>Velmora — zobrazení pro projektor</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Zobrazení pro projektor</translation>
    </message>
</context>
<context>
    <name>TSetupPanel</name>
    <message>
        <source>Velmora — experiment setup</source>
        <translation>Velmora — nastavení experimentu</translation>
    </message>
    <message>
        <source>Beams</source>
        <extracomment>Which of the biprism&apos;s two beams reach the detection screen.</extracomment>
        <translation>Svazky</translation>
    </message>
    <message>
        <source>Biprism voltage</source>
        <extracomment>The voltage on the biprism&apos;s wire; a higher one bends the beams more.</extracomment>
        <translation>Napětí na biprismatu</translation>
    </message>
    <message>
        <source>A higher voltage gives more fringes, closer together</source>
        <translation>Vyšší napětí dá víc proužků, hustěji u sebe</translation>
    </message>
    <message>
        <source>Biprism &amp;voltage:</source>
        <extracomment>The form&apos;s label before the voltage&apos;s choices.</extracomment>
        <translation>&amp;Napětí na biprismatu:</translation>
    </message>
    <message>
        <source>Coherence, by the source&apos;s size</source>
        <extracomment>How coherent the electrons are, set by the source&apos;s size.</extracomment>
        <translation>Koherence podle velikosti zdroje</translation>
    </message>
    <message>
        <source>A larger source washes the fringes out</source>
        <translation>Větší zdroj proužky rozmazává</translation>
    </message>
    <message>
        <source>&amp;Coherence:</source>
        <translation>&amp;Koherence:</translation>
    </message>
    <message>
        <source>regular: the flux&apos;s count every tick (standard)</source>
        <extracomment>Arrivals at a steady beat: each timer tick brings the count the flux gives.</extracomment>
        <translation>pravidelné: v každém taktu počet daný tokem (standardní)</translation>
    </message>
    <message>
        <source>random: a Poisson process at the flux</source>
        <extracomment>Arrivals at random times, a Poisson process at the set flux.</extracomment>
        <translation>náhodné: Poissonův proces s nastaveným tokem</translation>
    </message>
    <message>
        <source>Arrival times</source>
        <extracomment>When the electrons arrive at the screen: at a steady beat or at random.</extracomment>
        <translation>Časy dopadu</translation>
    </message>
    <message>
        <source>Random times show the electrons&apos; arrivals as chance</source>
        <translation>Náhodné časy ukazují, že dopady elektronů řídí náhoda</translation>
    </message>
    <message>
        <source>&amp;Arrival times:</source>
        <translation>&amp;Časy dopadu:</translation>
    </message>
    <message>
        <source>&amp;Standard setup</source>
        <extracomment>Puts every choice back to the standard experiment.</extracomment>
        <translation>&amp;Standardní nastavení</translation>
    </message>
    <message>
        <source>Both beams, the standard voltage and source, regular arrivals</source>
        <translation>Oba svazky, standardní napětí a zdroj, pravidelné dopady</translation>
    </message>
</context>
<context>
    <name>TVolumeMenu</name>
    <message>
        <source>Sou&amp;nd (no audio device)</source>
        <extracomment>Menu item, checked while each electron is heard as a click.</extracomment>
        <translation>&amp;Zvuk (žádné zvukové zařízení)</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>&amp;Zvuk</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <extracomment>The screen menu&apos;s submenu with the loudness of the clicks.</extracomment>
        <translation>Hl&amp;asitost</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <extracomment>Items of the Volume submenu, from the softest to the loudest.</extracomment>
        <translation>&amp;Tiše</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Středně</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Hlasitě</translation>
    </message>
</context>
<context>
    <name>TeacherActions</name>
    <message>
        <source>&amp;Copy picture</source>
        <extracomment>Menu item: copies the picture of the detection screen to the clipboard.</extracomment>
        <translation>&amp;Kopírovat obrázek</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Uložit obrázek…</translation>
    </message>
    <message>
        <source>Save picture for &amp;printing…</source>
        <extracomment>Menu item: saves the picture inverted (black dots on white) with a caption.</extracomment>
        <translation>Uložit obrázek pro &amp;tisk…</translation>
    </message>
    <message>
        <source>&amp;Experiment setup…</source>
        <extracomment>Menu item: opens the panel that chooses the beams, the biprism voltage, the source&apos;s coherence and the arrival times.</extracomment>
        <translation>Nastavení &amp;experimentu…</translation>
    </message>
    <message>
        <source>&amp;Intensity profile</source>
        <extracomment>Menu item: opens the window with the histogram of the hits across the screen.</extracomment>
        <translation>Profil &amp;intenzity</translation>
    </message>
    <message>
        <source>&amp;Build-up series…</source>
        <extracomment>Menu item: pictures of one screen at growing electron counts.</extracomment>
        <translation>&amp;Série snímků…</translation>
    </message>
    <message>
        <source>Projector &amp;view</source>
        <extracomment>Menu item: the detection screen full screen, for a projector.</extracomment>
        <translation>Zobrazení pro &amp;projektor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu Velmora</translation>
    </message>
    <message>
        <source>Picture &amp;type</source>
        <extracomment>Submenu, and the build-up series dialog&apos;s choice: whether the pictures show the dots as the screen does, or the exposure, each pixel as bright as the electrons that hit it.</extracomment>
        <translation>Vz&amp;hled obrázku</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <extracomment>A picture&apos;s look: a white dot for each electron, as the screen shows them.</extracomment>
        <translation>&amp;Tečky</translation>
    </message>
    <message>
        <source>E&amp;xposure</source>
        <extracomment>A picture&apos;s look: each pixel as bright as the electrons that hit it, as on a film.</extracomment>
        <translation>&amp;Expozice</translation>
    </message>
    <message>
        <source>Predict &amp;first</source>
        <extracomment>Menu item, a switch: hides the theory curve, the measured numbers and the teacher&apos;s notes so that the students predict the pattern before they see the answers.</extracomment>
        <translation>Nejp&amp;rve předpovědět</translation>
    </message>
    <message>
        <source>Reveal the ans&amp;wers</source>
        <extracomment>Menu item: shows again everything &quot;Predict first&quot; hides, in every window.</extracomment>
        <translation>Odha&amp;lit odpovědi</translation>
    </message>
</context>
<context>
    <name>TeacherNotes</name>
    <message>
        <source>&lt;h3&gt;Notes for the teacher&lt;/h3&gt;&lt;p&gt;The answers to the questions &lt;i&gt;For the class&lt;/i&gt; on the Help page, with the numbers behind them. The Help page itself gives no answers, so it can be shown or handed out to the students as it is.&lt;/p&gt;&lt;h4&gt;The numbers of the standard experiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe periods across its %12 mm.&lt;/li&gt;&lt;li&gt;Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average number of electrons; one beam alone gives %16 times the average everywhere.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Fewer. With one beam a dark stripe gets %16 times the average, with both beams only %15 times, while a bright stripe gets %14 times. Opening the second path takes electrons away from the dark stripes and brings them to the bright ones; over the whole screen twice as many arrive. It is the two waves that add, not the two beams&apos; counts: the chance of a hit follows the square of their sum.&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;The paths can now be told apart. Nothing stops or slows the electrons, but each one carries a record of the side it passed, and paths that can be told apart do not interfere, whether or not anyone reads the record. The two beams&apos; counts then simply add: %16 + %16 times the average everywhere, all the electrons and no fringes.&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing is %21 mm, %22 periods.&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;No. The source sets the visibility, not the number of electrons: every electron lands by the same washed-out pattern. More electrons only measure the visibility more precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it ten times smaller. Where the source washes the fringes out altogether, the profile says that none are expected.&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Where an electron lands depends only on its own wave, not on when it comes or on the others: there is only one in the apparatus at a time, so each interferes only with itself. Regular or random, the same pattern builds up. At random times the number in one second follows a Poisson distribution, on average the flux and spread by about its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between electrons last 1 s on average.&lt;/p&gt;</source>
        <extracomment>The help&apos;s page for the teacher, in HTML: the answers to the questions &quot;For the class&quot; of the help&apos;s sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the screen in mm, %11 the number of fringes, %12 the screen&apos;s width in mm, %13 the visibility, %14 and %15 a bright and a dark stripe&apos;s share of the average, %16 one beam&apos;s share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage, %21 and %22 the spacing and fringes at half the voltage.</extracomment>
        <translation>&lt;h3&gt;Poznámky pro učitele&lt;/h3&gt;&lt;p&gt;Odpovědi na otázky &lt;i&gt;Otázka pro třídu&lt;/i&gt; ze stránky Nápověda i s čísly, o která se opírají. Samotná stránka Nápověda žádné odpovědi neuvádí, takže ji lze žákům ukázat nebo rozdat tak, jak je.&lt;/p&gt;&lt;h4&gt;Čísla standardního experimentu&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Elektrony s energií %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Zdroj–biprisma %4 mm, každý svazek odkloněný o %5 µrad, virtuální zdroje vzdálené d = %6 µm, L = %7 mm; λ·L/d = %8 µm, zvětšeno %9krát: %10 mm na stínítku; počet period na jeho šířce %12 mm je %11.&lt;/li&gt;&lt;li&gt;Viditelnost %13: na světlý proužek připadá %14násobek, na tmavý %15násobek průměrného počtu elektronů; jeden svazek sám dává všude %16násobek průměru.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Jeden svazek zacloněný&lt;/h4&gt;&lt;p&gt;Méně. S jedním svazkem připadá na tmavý proužek %16násobek průměru, s oběma svazky jen %15násobek, kdežto na světlý proužek %14násobek. Otevření druhé dráhy odebere elektrony tmavým proužkům a přidá je světlým; na celé stínítko jich dopadne dvakrát víc. Sčítají se obě vlny, ne počty elektronů z obou svazků: pravděpodobnost dopadu odpovídá druhé mocnině jejich součtu.&lt;/p&gt;&lt;h4&gt;Kudy?&lt;/h4&gt;&lt;p&gt;Dráhy teď lze rozlišit. Nic elektrony nezastaví ani nezpomalí, ale každý nese záznam o straně, kudy prošel, a rozlišitelné dráhy neinterferují, ať už ten záznam někdo čte, nebo ne. Počty elektronů z obou svazků se pak prostě sečtou: %16 + %16 násobku průměru všude, všechny elektrony a žádné proužky.&lt;/p&gt;&lt;h4&gt;Napětí na biprismatu&lt;/h4&gt;&lt;p&gt;Poloviční rozteč. Při dvojnásobném napětí se každý svazek odkloní o %17 µrad, virtuální zdroje jsou od sebe %18 µm a rozteč λ·L/d se zmenší na polovinu: %19 mm na stínítku místo %10 mm, počet period %20 místo %11. Při polovičním napětí je rozteč %21 mm a počet period %22.&lt;/p&gt;&lt;h4&gt;Koherence: velikost zdroje&lt;/h4&gt;&lt;p&gt;Ne. Viditelnost určuje zdroj, ne počet elektronů: každý elektron dopadá podle stejného rozmazaného obrazce. Víc elektronů jen viditelnost změří přesněji; její chyba klesá jako 1/√N, takže stokrát víc elektronů ji zmenší desetkrát. Když zdroj proužky rozmaže úplně, profil oznámí, že se žádné nečekají.&lt;/p&gt;&lt;h4&gt;Náhodné časy dopadu&lt;/h4&gt;&lt;p&gt;Kam elektron dopadne, závisí jen na jeho vlastní vlně, ne na tom, kdy přijde, ani na ostatních: v přístroji je vždy jen jeden, takže každý interferuje jen sám se sebou. Ať jsou časy pravidelné, nebo náhodné, vzniká stejný obrazec. Při náhodných časech má počet elektronů za sekundu Poissonovo rozdělení: v průměru tok, s rozptylem zhruba jeho druhé odmocniny (při toku 100 asi 100 ± 10); při toku 1 trvají pauzy mezi elektrony v průměru 1 s.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>the pages could not be made</source>
        <translation>stránky se nepodařilo vytvořit</translation>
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
        <translation>PDF se nepodařilo uložit jako %1: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <extracomment>An error box&apos;s text: %1 is the reason printing failed.</extracomment>
        <translation>Tisk se nezdařil: %1</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <extracomment>Menu item and button: a submenu of paper sizes follows.</extracomment>
        <translation>Uložit jako P&amp;DF</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <extracomment>Menu item and button: prints through the system&apos;s print dialog.</extracomment>
        <translation>&amp;Vytisknout…</translation>
    </message>
</context>
</TS>
