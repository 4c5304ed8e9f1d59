<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Electron biprism simulation: interference fringes from single electron hits.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Velmora developers&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;the GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (built with Qt %4)&lt;/p&gt;</source>
        <extracomment>The About box&apos;s text, in HTML. %1 is the program&apos;s name, %2 its version, %3 and %4 Qt&apos;s versions. The licence&apos;s name and the link stay as they are.</extracomment>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Simulatie van het elektronenbiprisma: interferentiestrepen uit de inslagen van losse elektronen.&lt;/p&gt;&lt;p&gt;Copyright © 2026 De ontwikkelaars van Velmora&lt;/p&gt;&lt;p&gt;Licentie: GPL-3.0-or-later. %1 is vrije software: je mag het verder verspreiden en/of aanpassen onder de voorwaarden van de GNU General Public License zoals gepubliceerd door de Free Software Foundation, ofwel versie 3 van de licentie, of (naar keuze) een latere versie. Het programma wordt geleverd ZONDER ENIGE GARANTIE. Zie &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;de GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (gebouwd met Qt %4)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Over %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Flux up</source>
        <extracomment>The upper and lower halves of the flux&apos;s arrow button, as a screen reader names them.</extracomment>
        <translation>Flux omhoog</translation>
    </message>
    <message>
        <source>Flux down</source>
        <translation>Flux omlaag</translation>
    </message>
    <message>
        <source>Raises the electron flux one step</source>
        <translation>Verhoogt de elektronenflux één stap</translation>
    </message>
    <message>
        <source>Lowers the electron flux one step</source>
        <translation>Verlaagt de elektronenflux één stap</translation>
    </message>
    <message>
        <source>Pattern</source>
        <extracomment>What a screen reader calls the description of the dots&apos; pattern on the detection screen.</extracomment>
        <translation>Patroon</translation>
    </message>
</context>
<context>
    <name>BuildUpSeries</name>
    <message>
        <source>Enter the electron counts, for example 10, 100, 3000.</source>
        <translation>Vul de aantallen elektronen in, bijvoorbeeld 10, 100, 3000.</translation>
    </message>
    <message>
        <source>A series has at most %1 counts; these are %2.</source>
        <translation>Een reeks heeft hoogstens %1 aantallen; dit zijn er %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of electrons.</source>
        <translation>‘%1’ is geen geheel aantal elektronen.</translation>
    </message>
    <message>
        <source>Each count must be from %1 to %2; %3 is not.</source>
        <translation>Elk aantal moet tussen %1 en %2 liggen; %3 doet dat niet.</translation>
    </message>
    <message>
        <source>The counts must rise from left to right, but %1 follows %2.</source>
        <translation>De aantallen moeten van links naar rechts oplopen, maar %1 volgt op %2.</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>The caption under each picture of a series: N, the number of electrons on it, is %1.</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>Save build-up series</source>
        <translation>Opbouwreeks opslaan</translation>
    </message>
    <message>
        <source>Save build-up series for printing</source>
        <translation>Opbouwreeks opslaan om af te drukken</translation>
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
        <translation>Afbeelding %1 van %2, %3 van %4 elektronen, nog ongeveer %5</translation>
    </message>
</context>
<context>
    <name>HandlerErrors</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no message of its own.</extracomment>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <extracomment>The help window&apos;s title.</extracomment>
        <translation>Velmora-help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What you see&lt;/h3&gt;&lt;p&gt;The black area is the detection screen of the experiment. It stands for 1 cm² of a real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is one electron that hit the screen.&lt;/p&gt;&lt;h3&gt;The biprism&lt;/h3&gt;&lt;p&gt;The biprism is a thin positively charged wire between two earthed plates. The electron&apos;s wave passes on both sides of the wire, and the wire&apos;s field bends the two parts towards each other, so that they overlap on the screen.&lt;/p&gt;&lt;h3&gt;The pattern&lt;/h3&gt;&lt;p&gt;Each electron goes through the biprism as a wave along two paths at once. Behind it the two waves overlap: where they add up, electrons arrive often; where they cancel, rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) across the screen, one every %4 mm. Counting the half stripes at the two edges, there are %5 bright stripes and %3 dark ones.&lt;/p&gt;&lt;p&gt;The fringes&apos; visibility is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. A bright stripe gets %8 times, a dark stripe %9 times the average number of electrons, so bright stripes are %10 times as bright as dark ones. The dark stripes are not black because the source of the electrons is not a point: waves from different points of it make patterns that are a little shifted, and together they wash the dark stripes partly out (partial coherence). So the source&apos;s coherence sets the visibility: the smaller the source, the closer the visibility comes to 1.&lt;/p&gt;&lt;p&gt;Where a single electron lands is random: one dot tells you nothing about the pattern. Only many random hits, each more likely where the wave is strong, build up the fringes. With ten electrons you see no pattern, with a few thousand the stripes are clear.&lt;/p&gt;&lt;p&gt;There is never more than one electron in the apparatus at a time. Even at %11 electrons per second they are on average %12 µs apart, and each one spends only a few nanoseconds on its way through the microscope. So each dot is one electron on its own, arriving at one place at random, and yet the pattern builds up.&lt;/p&gt;</source>
        <extracomment>The help&apos;s first sections, in HTML. %1 … %12 are numbers the program fills in.</extracomment>
        <translation>&lt;h3&gt;Wat je ziet&lt;/h3&gt;&lt;p&gt;Het zwarte vlak is het detectiescherm van het experiment. Het staat voor 1 cm² van een echt scherm achter een elektronenbiprisma: %1 mm breed en %2 mm hoog. Elke witte stip is één elektron dat op het scherm is ingeslagen.&lt;/p&gt;&lt;h3&gt;Het biprisma&lt;/h3&gt;&lt;p&gt;Het biprisma is een dunne, positief geladen draad tussen twee geaarde platen. De golf van het elektron gaat aan beide kanten langs de draad, en het veld van de draad buigt de twee delen naar elkaar toe, zodat ze elkaar op het scherm overlappen.&lt;/p&gt;&lt;h3&gt;Het patroon&lt;/h3&gt;&lt;p&gt;Elk elektron gaat als golf langs twee wegen tegelijk door het biprisma. Daarachter overlappen de twee golven: waar ze elkaar versterken, komen vaak elektronen aan; waar ze elkaar uitdoven, zelden. Deze tweebundelinterferentie geeft %3 lichte en donkere strepen (streepperioden) over het scherm, één per %4 mm. Tel je de halve strepen aan de twee randen mee, dan zijn er %5 lichte en %3 donkere strepen.&lt;/p&gt;&lt;p&gt;Het contrast van de strepen is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. Een lichte streep krijgt %8 keer, een donkere streep %9 keer het gemiddelde aantal elektronen, dus lichte strepen zijn %10 keer zo helder als donkere. De donkere strepen zijn niet zwart, omdat de elektronenbron geen punt is: golven uit verschillende punten van de bron geven patronen die een beetje ten opzichte van elkaar verschoven zijn, en samen vullen die de donkere strepen gedeeltelijk op (gedeeltelijke coherentie). De coherentie van de bron bepaalt dus het contrast: hoe kleiner de bron, hoe dichter het bij 1 komt.&lt;/p&gt;&lt;p&gt;Waar een enkel elektron terechtkomt, is toeval: één stip zegt niets over het patroon. Pas veel toevallige inslagen, elk waarschijnlijker waar de golf sterk is, bouwen de strepen op. Met tien elektronen zie je geen patroon, met een paar duizend zijn de strepen duidelijk.&lt;/p&gt;&lt;p&gt;Er is nooit meer dan één elektron tegelijk in het apparaat. Zelfs bij %11 elektronen per seconde zit er gemiddeld %12 µs tussen twee elektronen, en elk elektron is maar een paar nanoseconden onderweg door de microscoop. Elke stip is dus één elektron op zichzelf, dat op een toevallige plek aankomt, en toch bouwt het patroon zich op.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The electrons&apos; wavelength&lt;/h3&gt;&lt;p&gt;The program stands for electrons accelerated through %1 kV, as in the classic experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p follows from relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, with m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) would give %4 pm.)&lt;/p&gt;&lt;p&gt;The source lies %5 mm in front of the biprism, whose field deflects each beam by %6 µrad towards the other. So the beams seem to come from two virtual sources d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and the microscope&apos;s lenses magnify them %11 times onto the screen: %10 µm · %11 = %12 mm, the spacing of the %13 fringes you see.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the wavelength, in HTML. %1 is the energy in keV (the voltage in kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without relativity, %5 the source&apos;s distance to the biprism in mm, %6 the deflection in µrad, %7 the virtual sources&apos; separation d in µm, %8 the distance from the biprism to the plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm, %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes. &quot;de Broglie&quot; is the physicist&apos;s name.</extracomment>
        <translation>&lt;h3&gt;De golflengte van de elektronen&lt;/h3&gt;&lt;p&gt;Het programma staat voor elektronen die met %1 kV zijn versneld, zoals in de klassieke experimenten: elk heeft een kinetische energie E van %1 keV. Bij deze snelheid volgt hun impuls p uit de relativiteitstheorie: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, met m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Hun De-Broglie-golflengte is λ = h/p = h·c/(p·c) = %3 pm, met h·c = 1240 keV·pm. (Zonder relativiteitstheorie zou λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) %4 pm geven.)&lt;/p&gt;&lt;p&gt;De bron ligt %5 mm voor het biprisma, waarvan het veld elke bundel %6 µrad naar de andere toe afbuigt. De bundels lijken daardoor uit twee virtuele bronnen te komen die d = 2 · %5 mm · %6 µrad = %7 µm uit elkaar liggen. De bundels overlappen %8 mm achter het biprisma, op L = %9 mm van de virtuele bronnen. Daar liggen de strepen λ·L/d = %10 µm uit elkaar, en de lenzen van de microscoop vergroten ze %11 keer op het scherm: %10 µm · %11 = %12 mm, de afstand tussen de %13 strepen die je ziet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <extracomment>A toggle button of the help window: shows the page with the answers to the questions for the class instead of the help.</extracomment>
        <translation>Aantekeningen voor de docent</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dots and exposure&lt;/h3&gt;&lt;p&gt;On the screen each electron is a white dot. From some 70000 electrons on, the dots cover the bright stripes completely and they look plain white. &lt;b&gt;Exposure&lt;/b&gt; shows the same electrons as a film or a counting detector records them: each pixel is the brighter, the more electrons hit it, and the brightest pixel is white. The brightness follows the square root of the count, so the stripes keep their shape at any number of electrons, and the grain of chance stays visible. Choose it under &lt;b&gt;Picture type&lt;/b&gt; in the screen&apos;s menu for copying and saving a picture, in the &lt;b&gt;Build-up series&lt;/b&gt; dialog, and with &lt;b&gt;E&lt;/b&gt; in the projector view.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the exposure, in HTML. Name the menu items and the button by their translated captions, in &lt;b&gt;&lt;/b&gt;; E is the key&apos;s letter, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Punten en belichting&lt;/h3&gt;&lt;p&gt;Op het scherm is elk elektron een witte punt. Vanaf zo’n 70000 elektronen bedekken de punten de heldere strepen helemaal en zien die er gewoon wit uit. &lt;b&gt;Belichting&lt;/b&gt; toont dezelfde elektronen zoals een film of een tellende detector ze vastlegt: elke pixel is helderder naarmate er meer elektronen op vielen, en de helderste pixel is wit. De helderheid volgt de vierkantswortel van het aantal, zodat de strepen bij elk aantal elektronen hun vorm houden en de korrel van het toeval zichtbaar blijft. Je kiest hem onder &lt;b&gt;Weergave&lt;/b&gt; in het menu van het scherm voor het kopiëren en opslaan van een afbeelding, in het venster &lt;b&gt;Opbouwreeks&lt;/b&gt; en met &lt;b&gt;E&lt;/b&gt; in de beamerweergave.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; starts a steady stream of electrons; &lt;b&gt;Stop&lt;/b&gt; stops it. The electrons come at regular times: a simplification, since a real source sends them at random moments (see &lt;i&gt;Random arrival times&lt;/i&gt; below).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add 1 el.&lt;/b&gt; sends a single electron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; sends one second&apos;s worth of electrons at once; the time moves on by one second.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear&lt;/b&gt; wipes the screen and sets the time back to 0; a running stream goes on.&lt;/li&gt;&lt;li&gt;The small &lt;b&gt;arrow button&lt;/b&gt; beside &lt;i&gt;Electron flux&lt;/i&gt; raises (upper half) or lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to %2. With one beam blocked only about half of them reach the screen. Hold it down to change the flux quickly.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Time&lt;/i&gt; shows the simulated seconds since the last Clear.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the buttons &lt;b&gt;Run&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Add 1 el.&lt;/b&gt; and &lt;b&gt;Step&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move the focus along all controls, the arrow button included, which Tab skips. On the arrow button, &lt;b&gt;Up&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; raises the flux and &lt;b&gt;Down&lt;/b&gt; lowers it.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menu key&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; or a right click on the screen opens the menu with all of these, saving a picture for printing and About.&lt;/li&gt;&lt;li&gt;In the projector view: &lt;b&gt;Space&lt;/b&gt; runs or stops, &lt;b&gt;S&lt;/b&gt; steps, &lt;b&gt;A&lt;/b&gt; adds one electron, &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; change the flux, &lt;b&gt;Delete&lt;/b&gt; clears, &lt;b&gt;F1&lt;/b&gt; shows this help, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;F11&lt;/b&gt; leaves it.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The intensity profile&lt;/h3&gt;&lt;p&gt;The profile window counts the electrons in narrow strips across the screen and draws the counts as bars: where the bars are high, many electrons arrived. A bar&apos;s height is its count per millimetre of the screen, so the narrower strips at the two edges stand as high as the others; below the bars is the position on the screen in mm. The curve is what the theory expects for the same number of electrons. The more electrons, the closer the bars come to the curve. Its buttons copy the plot, save it as a picture, and save the counts as a table for a spreadsheet.&lt;/p&gt;&lt;p&gt;The window gives the visibility measured from the hits only when the stripes are clearly more than chance: with only a few electrons, chance alone can make stripes that are not there, so the window shows a number only where noise alone would do so less than once in 100000 times. Until then it says that no fringes are detectable yet. The number comes with a range, for example 0.79 ± 0.02: among the screens that show a number, in about two of three the true visibility lies within it. Near 1 the range is lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.&lt;/p&gt;&lt;p&gt;The window also measures the fringe period, the distance from one bright stripe to the next, for example period %4 ± %7 mm, once noise alone would show a period less than once in 1000 times. The ± is one standard error: in about two of three measurements the true period lies between %5 and %6 mm. This is what you measure to find the wavelength: the period divided by the lenses&apos; magnification is λ·L/d.&lt;/p&gt;&lt;h3&gt;The build-up series&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Build-up series&lt;/b&gt; in the screen&apos;s menu takes pictures of one screen as it fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in the famous pictures of this experiment. &lt;b&gt;Start&lt;/b&gt; clears the screen and runs at the flux you set; each picture is taken the moment the screen holds exactly that many electrons, and the stream stops after the last. The pictures then stand side by side in a window, from where you can save them as one picture, or for printing. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt; or a maximise during a series ends it: the pictures taken so far still open side by side.&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the controls, the keys and the tools, in HTML. Name the buttons and menu items by their translated captions, in &lt;b&gt;&lt;/b&gt;. %1 and %2 are the flux&apos;s range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus and plus its error %7. S and A are the keys&apos; letters, the same in every language.</extracomment>
        <translation>&lt;h3&gt;De bediening&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Start&lt;/b&gt; begint een gelijkmatige stroom elektronen; &lt;b&gt;Stop&lt;/b&gt; stopt die. De elektronen komen op regelmatige tijden: een vereenvoudiging, want een echte bron zendt ze op willekeurige momenten uit (zie &lt;i&gt;Willekeurige aankomsttijden&lt;/i&gt; hieronder).&lt;/li&gt;&lt;li&gt;&lt;b&gt;1 elektron&lt;/b&gt; stuurt één enkel elektron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Stap&lt;/b&gt; stuurt de elektronen van één seconde in één keer; de tijd gaat één seconde vooruit.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wis&lt;/b&gt; maakt het scherm leeg en zet de tijd terug op 0; een lopende stroom gaat door.&lt;/li&gt;&lt;li&gt;De kleine &lt;b&gt;pijlknop&lt;/b&gt; naast &lt;i&gt;Flux&lt;/i&gt; verhoogt (bovenste helft) of verlaagt (onderste helft) de flux: hoeveel elektronen er per seconde op 1 cm² aankomen, van %1 tot %2. Met één bundel geblokkeerd bereikt maar ongeveer de helft ervan het scherm. Houd hem ingedrukt om de flux snel te veranderen.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Tijd&lt;/i&gt; toont de gesimuleerde seconden sinds het scherm voor het laatst is gewist.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Toetsen&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; en &lt;b&gt;Shift+Tab&lt;/b&gt; gaan langs de knoppen &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;Wis&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;1 elektron&lt;/b&gt; en &lt;b&gt;Stap&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; of de &lt;b&gt;spatiebalk&lt;/b&gt; drukt de knop in die de focus heeft.&lt;/li&gt;&lt;li&gt;De &lt;b&gt;pijltoetsen&lt;/b&gt; verplaatsen de focus langs alle bedieningselementen, ook langs de pijlknop, die Tab overslaat. Op de pijlknop verhogen &lt;b&gt;pijl omhoog&lt;/b&gt; of de &lt;b&gt;spatiebalk&lt;/b&gt; de flux en verlaagt &lt;b&gt;pijl omlaag&lt;/b&gt; hem.&lt;/li&gt;%3&lt;li&gt;De &lt;b&gt;menutoets&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; of een klik met de rechtermuisknop op het scherm opent het menu met al deze opdrachten, plus ‘Afbeelding opslaan om af te drukken’ en ‘Over Velmora’.&lt;/li&gt;&lt;li&gt;In de beamerweergave: &lt;b&gt;Spatie&lt;/b&gt; start of stopt, &lt;b&gt;S&lt;/b&gt; zet een stap, &lt;b&gt;A&lt;/b&gt; voegt één elektron toe, &lt;b&gt;Omhoog&lt;/b&gt; en &lt;b&gt;Omlaag&lt;/b&gt; veranderen de flux, &lt;b&gt;Delete&lt;/b&gt; wist, &lt;b&gt;F1&lt;/b&gt; toont deze hulp, &lt;b&gt;Esc&lt;/b&gt; of &lt;b&gt;F11&lt;/b&gt; sluit de weergave.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Het intensiteitsprofiel&lt;/h3&gt;&lt;p&gt;Het profielvenster telt de elektronen in smalle stroken over het scherm en tekent de aantallen als staven: waar de staven hoog zijn, zijn veel elektronen aangekomen. De hoogte van een staaf is het aantal per millimeter scherm, zodat de smallere stroken aan de twee randen even hoog staan als de andere; onder de staven staat de plaats op het scherm in mm. De kromme is wat de theorie verwacht voor hetzelfde aantal elektronen. Hoe meer elektronen, hoe dichter de staven bij de kromme komen. Met de knoppen van het venster kopieer je de grafiek, sla je hem op als afbeelding of sla je de aantallen op als tabel voor een spreadsheet.&lt;/p&gt;&lt;p&gt;Het venster geeft het uit de inslagen gemeten contrast pas als de strepen duidelijk meer zijn dan toeval: met maar een paar elektronen kan het toeval alleen al strepen laten zien die er niet zijn, en een getal verschijnt alleen waar ruis alleen er minder dan één keer op de 100000 een zou tonen. Tot dan meldt het dat er nog geen strepen aantoonbaar zijn. Het getal staat er met een bereik bij, bijvoorbeeld 0,79 ± 0,02: van de schermen die een getal tonen, ligt bij ongeveer twee van de drie het echte contrast erbinnen. Dicht bij 1 is het bereik scheef, bijvoorbeeld 0,93 +0,07 −0,20, omdat het contrast niet groter dan 1 kan zijn.&lt;/p&gt;&lt;p&gt;Het venster meet ook de streepperiode, de afstand van de ene lichte streep tot de volgende, bijvoorbeeld periode %4 ± %7 mm, zodra ruis alleen er minder dan één keer op de 1000 een zou tonen. De ± is één standaardfout: in ongeveer twee van de drie metingen ligt de echte periode tussen %5 en %6 mm. Dit meet je om de golflengte te vinden: de periode gedeeld door de vergroting van de lenzen is λ·L/d.&lt;/p&gt;&lt;h3&gt;De opbouwreeks&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Opbouwreeks&lt;/b&gt; in het menu van het scherm maakt afbeeldingen van één scherm terwijl het volloopt, bij aantallen elektronen die je zelf kiest, oplopend: standaard 10, 100, 3000, 20000 en 70000, zoals in de beroemde opnamen van dit experiment. &lt;b&gt;Start&lt;/b&gt; maakt het scherm leeg en laat de elektronen komen met de flux die je hebt ingesteld; elke afbeelding wordt gemaakt op het moment dat het scherm precies zoveel elektronen bevat, en na de laatste stopt de stroom. De afbeeldingen staan daarna naast elkaar in een venster, van waaruit je ze als één afbeelding of om af te drukken kunt opslaan. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Wis&lt;/b&gt; of maximaliseren tijdens een reeks beëindigt die: de afbeeldingen die tot dan toe gemaakt zijn, worden toch naast elkaar geopend.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the projector view, &lt;b&gt;P&lt;/b&gt; shows or hides the intensity profile under the picture.&lt;/li&gt;</source>
        <translation>&lt;li&gt;In de beamerweergave toont of verbergt &lt;b&gt;P&lt;/b&gt; het intensiteitsprofiel onder het beeld.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Without F1, F11 or a Menu key, as on a Chromebook: &lt;b&gt;%1&lt;/b&gt; shows this help, &lt;b&gt;%2&lt;/b&gt; opens and leaves the projector view, &lt;b&gt;%3&lt;/b&gt; opens the screen&apos;s menu.&lt;/li&gt;</source>
        <extracomment>%1, %2 and %3 are keys, such as Ctrl+Shift+H.</extracomment>
        <translation>&lt;li&gt;Zonder F1, F11 of menutoets, zoals op een Chromebook: &lt;b&gt;%1&lt;/b&gt; toont deze hulp, &lt;b&gt;%2&lt;/b&gt; opent en sluit de beamerweergave, &lt;b&gt;%3&lt;/b&gt; opent het menu van het scherm.&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>PageFit</name>
    <message>
        <source>Turn the phone on its side for a larger picture and larger buttons.</source>
        <extracomment>Under the window on a phone held upright, in a browser.</extracomment>
        <translation>Draai de telefoon op zijn kant voor een groter beeld en grotere knoppen.</translation>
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
        <translation>Velmora, simulatie van het elektronenbiprisma, getekend als één afbeelding. Voor een schermlezer staan de meetwaarden en bedieningselementen er direct voor.</translation>
    </message>
    <message>
        <source>Readouts</source>
        <extracomment>The web page&apos;s group of lines a screen reader says as they change.</extracomment>
        <translation>Meetwaarden</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The web page&apos;s group of the main window&apos;s buttons and flux, for a screen reader.</extracomment>
        <translation>Bedieningselementen</translation>
    </message>
</context>
<context>
    <name>PatternWords</name>
    <message>
        <source>empty</source>
        <extracomment>The detection screen&apos;s pattern as a screen reader says it: no dots at all.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>scattered dots, no pattern yet</source>
        <extracomment>The detection screen&apos;s pattern: a few dots, no stripes to be seen yet.</extracomment>
        <translation>verspreide stippen, nog geen patroon</translation>
    </message>
    <message>
        <source>stripes begin to show</source>
        <extracomment>The detection screen&apos;s pattern: the interference fringes are starting to appear.</extracomment>
        <translation>strepen worden zichtbaar</translation>
    </message>
    <message numerus="yes">
        <source>%n bright</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n lichte</numerusform>
            <numerusform>%n lichte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n donkere</numerusform>
            <numerusform>%n donkere</numerusform>
        </translation>
    </message>
    <message>
        <source>clear stripes: %1 and %2, about %3 mm apart</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes. %1 is &quot;5 bright&quot;, %2 &quot;4 dark&quot;, %3 the distance between two bright fringes in millimetres, &quot;3.4&quot;.</extracomment>
        <translation>duidelijke strepen: %1 en %2, ongeveer %3 mm uit elkaar</translation>
    </message>
    <message>
        <source>no stripes: the dots spread evenly</source>
        <extracomment>The detection screen&apos;s pattern with a beam blocked or marked: no fringes at all.</extracomment>
        <translation>geen strepen: de stippen verdelen zich gelijkmatig</translation>
    </message>
    <message>
        <source>clear stripes</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes, said without their count and spacing while &quot;Predict first&quot; hides them.</extracomment>
        <translation>duidelijke strepen</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Could not save the picture as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>De afbeelding kon niet worden opgeslagen als %1: %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Save picture for printing</source>
        <translation>Afbeelding opslaan om af te drukken</translation>
    </message>
</context>
<context>
    <name>PrintablePicture</name>
    <message>
        <source>%1 · %2 · %3 · screen 1 cm²</source>
        <extracomment>The caption under a picture for printing: %1 the electron count (&quot;5000 electrons&quot;), %2 the time readout, %3 the flux readout; the screen stands for 1 cm².</extracomment>
        <translation>%1 · %2 · %3 · scherm 1 cm²</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>the printer reported an error</source>
        <translation>de printer meldde een fout</translation>
    </message>
</context>
<context>
    <name>ProfileExport</name>
    <message>
        <source>Save plot</source>
        <translation>Grafiek opslaan</translation>
    </message>
    <message>
        <source>Could not save the plot as %1: %2</source>
        <translation>De grafiek kon niet worden opgeslagen als %1: %2</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>Could not save the data as %1: %2</source>
        <translation>De gegevens konden niet worden opgeslagen als %1: %2</translation>
    </message>
    <message>
        <source>Velmora intensity profile</source>
        <translation>Velmora-intensiteitsprofiel</translation>
    </message>
    <message>
        <source>electrons: %1</source>
        <translation>elektronen: %1</translation>
    </message>
    <message>
        <source>the screen is %1 mm wide; X from its left edge; the bins are whole pixel columns</source>
        <translation>het scherm is %1 mm breed; X vanaf de linkerrand; elk interval beslaat hele pixelkolommen</translation>
    </message>
    <message>
        <source>theory: the interference pattern&apos;s mean count in the bin for this many electrons</source>
        <translation>theorie: het gemiddelde aantal in het interval volgens het interferentiepatroon, bij dit aantal elektronen</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <extracomment>A comment line of the saved table naming the experiment setup behind its counts.</extracomment>
        <translation>opstelling: %1</translation>
    </message>
    <message>
        <source>Save data for students</source>
        <translation>Gegevens voor leerlingen opslaan</translation>
    </message>
    <message>
        <source>electrons_per_mm: the count over the bin&apos;s width; its error: the count&apos;s square root over the width</source>
        <extracomment>A comment line of the saved table on its last two columns.</extracomment>
        <translation>electrons_per_mm: het aantal gedeeld door de breedte van het interval; de fout: de wortel van het aantal gedeeld door de breedte</translation>
    </message>
</context>
<context>
    <name>ProfileSheet</name>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Opslaan als PD&amp;F</translation>
    </message>
    <message>
        <source>Save as PDF for st&amp;udents</source>
        <extracomment>On the plot&apos;s menu: the worksheet without the answers, as the students&apos; table.</extracomment>
        <translation>Als PDF voor leerlingen op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Af&amp;drukken…</translation>
    </message>
    <message>
        <source>Print for stude&amp;nts…</source>
        <translation>Afdrukken voor leerli&amp;ngen…</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The Close button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>Sl&amp;uiten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Annuleren</translation>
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
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it and does nothing.</extracomment>
        <translation>Annuleren</translation>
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
        <translation>Tijd = %1 s</translation>
    </message>
    <message>
        <source>Electron flux = %1 el./s/cm^2</source>
        <extracomment>The flux label. %1 is the electron flux, padded to five characters, in electrons per second per square centimetre. At &quot;10000&quot; the label must end before the flux&apos;s arrow button: shorten the words, not the unit.</extracomment>
        <translation>Flux = %1 elektronen/(s·cm²)</translation>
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
            <numerusform>%n elektronen</numerusform>
        </translation>
    </message>
    <message>
        <source>no fringes detectable yet (1 electron)</source>
        <extracomment>Shown instead of the fringe visibility while the hits cannot yet be told from a screen without fringes (a statistical test at a false-alarm rate of 1e-5).</extracomment>
        <translation>nog geen strepen aantoonbaar (1 elektron)</translation>
    </message>
    <message numerus="yes">
        <source>no fringes detectable yet (%n electrons)</source>
        <extracomment>As &quot;no fringes detectable yet (1 electron)&quot;, for other counts; %n is the count.</extracomment>
        <translation>
            <numerusform>nog geen strepen aantoonbaar (%n elektron)</numerusform>
            <numerusform>nog geen strepen aantoonbaar (%n elektronen)</numerusform>
        </translation>
    </message>
    <message>
        <source>visibility %1 (theory %2)</source>
        <extracomment>The measured fringe visibility with its 68 % interval, &quot;0.799 ± 0.004&quot;, or &quot;0.93 +0.07 −0.20&quot; where the interval is lopsided (near 0 or 1), and the theory&apos;s value, &quot;0.80&quot;. Visibility (contrast) is (Imax − Imin)/(Imax + Imin).</extracomment>
        <translation>contrast %1 (theorie %2)</translation>
    </message>
    <message>
        <source>Time: 1 second</source>
        <extracomment>What a screen reader says for the time label.</extracomment>
        <translation>Tijd: 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n seconds</source>
        <extracomment>What a screen reader says for the time label; %n is the simulated time in seconds.</extracomment>
        <translation>
            <numerusform>Tijd: %n seconde</numerusform>
            <numerusform>Tijd: %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Electron flux: 1 electron per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label: the units in words, no abbreviations.</extracomment>
        <translation>Elektronenflux: 1 elektron per seconde per vierkante centimeter</translation>
    </message>
    <message numerus="yes">
        <source>Electron flux: %n electrons per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label; %n is the flux.</extracomment>
        <translation>
            <numerusform>Elektronenflux: %n elektron per seconde per vierkante centimeter</numerusform>
            <numerusform>Elektronenflux: %n elektronen per seconde per vierkante centimeter</numerusform>
        </translation>
    </message>
    <message>
        <source>The area of the image is 1 square centimetre</source>
        <extracomment>What a screen reader says for the label &quot;The area of the image is 1 cm^2&quot;.</extracomment>
        <translation>Het beeld toont een oppervlak van één vierkante centimeter</translation>
    </message>
    <message>
        <source>1 electron on the screen</source>
        <extracomment>The detection screen&apos;s tooltip and what a screen reader says of it.</extracomment>
        <translation>1 elektron op het scherm</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons on the screen</source>
        <extracomment>The detection screen&apos;s tooltip; %n is the number of electrons on it.</extracomment>
        <translation>
            <numerusform>%n elektron op het scherm</numerusform>
            <numerusform>%n elektronen op het scherm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV-tabellen (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-documenten (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupDescription</name>
    <message>
        <source>right beam blocked</source>
        <extracomment>The right beam is stopped, so only the left one reaches the screen.</extracomment>
        <translation>rechterbundel geblokkeerd</translation>
    </message>
    <message>
        <source>left beam blocked</source>
        <extracomment>The left beam is stopped, so only the right one reaches the screen.</extracomment>
        <translation>linkerbundel geblokkeerd</translation>
    </message>
    <message>
        <source>which-way marked</source>
        <extracomment>A which-way detector marks which side of the biprism each electron passed.</extracomment>
        <translation>weg gemarkeerd</translation>
    </message>
    <message numerus="yes">
        <source>%n fringes</source>
        <extracomment>The number of fringe periods across the screen, set by the biprism voltage.</extracomment>
        <translation>
            <numerusform>%n streep</numerusform>
            <numerusform>%n strepen</numerusform>
        </translation>
    </message>
    <message>
        <source>coherence %1</source>
        <extracomment>The fringes&apos; modulation V set by the source&apos;s size: 1 fully coherent, 0 no fringes.</extracomment>
        <translation>coherentie %1</translation>
    </message>
    <message>
        <source>random arrivals</source>
        <extracomment>The electrons arrive at random times (a Poisson process), not a fixed count a tick.</extracomment>
        <translation>willekeurige aankomsttijden</translation>
    </message>
    <message>
        <source>standard setup</source>
        <translation>standaardopstelling</translation>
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
        <translation>&lt;h3&gt;Experimenten&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Proefopstelling…&lt;/b&gt; in het menu van het scherm opent een klein venster waarin je een bundel blokkeert, de wegen van de elektronen markeert, de spanning op het biprisma of de grootte van de bron verandert, of de elektronen op willekeurige tijden laat aankomen. Een wijziging geldt vanaf het volgende elektron: de stippen die er al zijn, blijven staan tot je op Wis drukt, zodat één scherm twee opstellingen na elkaar kan bevatten. Het profielvenster noemt dan de opstellingen waar zijn elektronen vandaan kwamen, en met &lt;b&gt;Als referentie bewaren&lt;/b&gt; houd je daar het histogram zoals het nu is vast als contour, ook na Wis en wijzigingen van de opstelling, om de volgende meting ermee te vergelijken. &lt;b&gt;Standaardopstelling&lt;/b&gt; zet alles terug.&lt;/p&gt;&lt;h4&gt;Eén bundel geblokkeerd&lt;/h4&gt;&lt;p&gt;Kies &lt;i&gt;Alleen linkerbundel&lt;/i&gt; of &lt;i&gt;Alleen rechterbundel&lt;/i&gt; en start. Er komen ongeveer half zoveel elektronen aan als met beide bundels, en er zijn geen strepen: de elektronen verdelen zich gelijkmatig over het scherm. De afscherming houdt elk elektron tegen dat erop valt, de helft; de elektronen die erlangs komen, kwamen maar langs één weg, en een enkele golf heeft niets om mee te interfereren. (Het programma neemt geïdealiseerd aan dat de enkele bundel het scherm gelijkmatig bestrijkt.) Op een donkere streep brengen beide bundels samen %1 keer het gemiddelde aantal elektronen, één bundel alleen %2 keer.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Vraag voor de klas:&lt;/i&gt; Geeft het openen van de tweede weg op de plaats van de donkere strepen meer of minder elektronen?&lt;/p&gt;&lt;h4&gt;Welke weg?&lt;/h4&gt;&lt;p&gt;Kies &lt;i&gt;Beide bundels, gemarkeerd door een welke-wegdetector&lt;/i&gt;. Alle elektronen komen aan, evenveel als met beide bundels open, maar de strepen zijn weg. Elk elektron draagt nu een markering van de kant waarlangs het ging, dus de twee wegen zijn van elkaar te onderscheiden, en wegen die te onderscheiden zijn, interfereren niet: de elektronen van de twee bundels tellen gewoon op.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Vraag voor de klas:&lt;/i&gt; Niets houdt de elektronen tegen, en toch verdwijnen de strepen. Wat is er veranderd?&lt;/p&gt;&lt;h4&gt;De spanning op het biprisma&lt;/h4&gt;&lt;p&gt;Kies een spanning: hoe hoger, hoe meer strepen en hoe dichter bij elkaar. Het veld van de draad buigt elke bundel af over een hoek die groeit met de spanning, dus de twee virtuele bronnen waar de bundels vandaan lijken te komen, liggen verder uit elkaar: hun afstand d groeit evenredig met de spanning. De streepafstand is λ·L/d, door de lenzen op het scherm vergroot, dus die wordt kleiner als de spanning groeit: bij de standaardspanning zijn er %3 strepen op %4 mm van elkaar, bij de dubbele spanning %5 strepen op %6 mm van elkaar. Het scherm blijft altijd binnen het gebied waar de twee bundels overlappen.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Vraag voor de klas:&lt;/i&gt; Als we de spanning verdubbelen, hoe ver liggen de strepen dan uit elkaar?&lt;/p&gt;&lt;h4&gt;Coherentie: de grootte van de bron&lt;/h4&gt;&lt;p&gt;Kies een grootte van de bron. Een puntbron geeft een patroon waarvan de donkere strepen zwart zijn (contrast 1,0); hoe groter de bron, hoe vager de strepen, tot een zeer grote bron ze helemaal uitwist (0). Elk punt van de bron maakt zijn eigen patroon, een beetje verschoven ten opzichte van dat van zijn buren; hoe verder die uiteenliggen, hoe meer de lichte strepen van het ene patroon de donkere strepen van het andere opvullen. Het contrast in het profielvenster meet dat. (In een echte microscoop neemt het vervagen ook toe met de spanning; hier zijn de twee gescheiden, zodat je er één tegelijk verandert.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Vraag voor de klas:&lt;/i&gt; Als de bron zo groot is dat de strepen weg zijn, komen ze dan terug als we op meer elektronen wachten?&lt;/p&gt;&lt;h4&gt;Willekeurige aankomsttijden&lt;/h4&gt;&lt;p&gt;Kies &lt;i&gt;willekeurig&lt;/i&gt; bij Aankomsttijden, stel een lage flux in en start. De elektronen komen niet meer in een vast ritme: soms twee vlak na elkaar, soms een lange pauze. Elk elektron verlaat de bron op zichzelf, op een moment dat door niets vooraf wordt bepaald: een Poissonproces. Elk elektron verschijnt op zijn eigen moment op het scherm; het aantal in één seconde is toevallig, gemiddeld de flux. &lt;b&gt;1 elektron&lt;/b&gt; stuurt nog steeds precies één elektron.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Vraag voor de klas:&lt;/i&gt; Als de elektronen één voor één op willekeurige tijden komen, hoe kunnen de strepen zich dan toch opbouwen?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>&amp;Both beams (standard)</source>
        <extracomment>The biprism&apos;s two beams, left and right of its wire, both reaching the screen.</extracomment>
        <translation>&amp;Beide bundels (standaard)</translation>
    </message>
    <message>
        <source>The two beams overlap on the screen and interfere</source>
        <translation>De twee bundels overlappen op het scherm en interfereren</translation>
    </message>
    <message>
        <source>&amp;Left beam only (right beam blocked)</source>
        <extracomment>A blocker stops the beam right of the wire; the left one alone reaches the screen.</extracomment>
        <translation>Alleen &amp;linkerbundel (rechter geblokkeerd)</translation>
    </message>
    <message>
        <source>A blocker stops the right beam: half the electrons</source>
        <translation>Een afscherming houdt de rechterbundel tegen: de helft van de elektronen</translation>
    </message>
    <message>
        <source>&amp;Right beam only (left beam blocked)</source>
        <extracomment>A blocker stops the beam left of the wire; the right one alone reaches the screen.</extracomment>
        <translation>Alleen &amp;rechterbundel (linker geblokkeerd)</translation>
    </message>
    <message>
        <source>A blocker stops the left beam: half the electrons</source>
        <translation>Een afscherming houdt de linkerbundel tegen: de helft van de elektronen</translation>
    </message>
    <message>
        <source>Both beams, &amp;marked by a which-way detector</source>
        <extracomment>Both beams reach the screen, but a which-way detector marks which side of the wire each electron passed, so the beams no longer interfere.</extracomment>
        <translation>Beide bundels, ge&amp;markeerd door een welke-wegdetector</translation>
    </message>
    <message>
        <source>Each electron is marked with the side it passed: all of them arrive, no interference</source>
        <translation>Elk elektron krijgt een markering van de kant waarlangs het ging: ze komen allemaal aan, geen interferentie</translation>
    </message>
    <message>
        <source>point source</source>
        <extracomment>The electron source&apos;s size, which sets how far the fringes are washed out.</extracomment>
        <translation>puntbron</translation>
    </message>
    <message>
        <source>small source</source>
        <translation>kleine bron</translation>
    </message>
    <message>
        <source>medium source</source>
        <translation>middelgrote bron</translation>
    </message>
    <message>
        <source>large source</source>
        <translation>grote bron</translation>
    </message>
    <message>
        <source>very large source</source>
        <translation>zeer grote bron</translation>
    </message>
    <message numerus="yes">
        <source>×%1 — %n fringes, %2 mm apart</source>
        <extracomment>The biprism voltage relative to the standard one, the number of fringe periods across the screen it gives, and their spacing on the screen.</extracomment>
        <translation>
            <numerusform>×%1 – %n streep, afstand %2 mm</numerusform>
            <numerusform>×%1 – %n strepen, afstand %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source> (standard)</source>
        <extracomment>Marks the choice of the standard experiment.</extracomment>
        <translation> (standaard)</translation>
    </message>
    <message>
        <source>%1 — visibility %2</source>
        <extracomment>A source size and the fringes&apos; visibility V it gives (1 for a point source, 0 for no fringes at all).</extracomment>
        <translation>%1 – contrast %2</translation>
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
        <translation>Opbouwreeks</translation>
    </message>
    <message>
        <source>A picture of the screen at each of these &amp;electron counts:</source>
        <translation>Een afbeelding van het scherm bij elk van deze aantallen &amp;elektronen:</translation>
    </message>
    <message>
        <source>Electron counts</source>
        <translation>Aantallen elektronen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the build-up series.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>The screen shows %1. A build-up series starts on a blank screen: clear it now?</source>
        <translation>Het scherm toont %1. Een opbouwreeks begint met een leeg scherm: nu wissen?</translation>
    </message>
    <message>
        <source>Clear and &amp;start</source>
        <translation>Wissen en &amp;starten</translation>
    </message>
    <message>
        <source>Rising from left to right, from %1 to %2, separated by commas, each written without thousands separators (3000, not 3,000). Start clears the screen as Clear does and runs at the current flux; the run stops at the last count.</source>
        <extracomment>%1 and %2 are the smallest and largest counts. Name the Clear button by its caption. A thousands separator (a comma, a point or a space) splits a count in two, so the example shows the separator your language writes.</extracomment>
        <translation>Oplopend van links naar rechts, van %1 tot %2, gescheiden door komma’s en zonder scheidingsteken voor duizendtallen (3000, niet 3.000). Start maakt het scherm leeg zoals ‘Wis’ en laat de elektronen komen met de ingestelde flux; na het laatste aantal stopt de stroom.</translation>
    </message>
</context>
<context>
    <name>TBuildUpView</name>
    <message>
        <source>Build-up series</source>
        <translation>Opbouwreeks</translation>
    </message>
    <message>
        <source>Pictures of the screen at %1 electrons</source>
        <extracomment>What a screen reader says of the pictures; %1 lists the counts, &quot;10, 100, 3000&quot;.</extracomment>
        <translation>Afbeeldingen van het scherm bij %1 elektronen</translation>
    </message>
</context>
<context>
    <name>TBuildUpWindow</name>
    <message>
        <source>Velmora — build-up series</source>
        <translation>Velmora — opbouwreeks</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Saves the pictures side by side as one PNG.</extracomment>
        <translation>&amp;Opslaan…</translation>
    </message>
    <message>
        <source>Save for &amp;printing…</source>
        <extracomment>Saves them inverted (black dots on white), each with its readouts.</extracomment>
        <translation>Opslaan om af te &amp;drukken…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Detection screen</source>
        <extracomment>The black area where the electrons arrive, as a screen reader names it.</extracomment>
        <translation>Detectiescherm</translation>
    </message>
    <message>
        <source>The area of the image is 1 cm^2</source>
        <extracomment>The label above the detection screen, at its left; it must end before the time label.</extracomment>
        <translation>Het beeld toont een oppervlak van 1 cm²</translation>
    </message>
    <message>
        <source>Electron flux</source>
        <extracomment>The arrow button that raises and lowers the flux, as a screen reader names it.</extracomment>
        <translation>Elektronenflux</translation>
    </message>
    <message>
        <source>Add 1 el.</source>
        <extracomment>A button 107 pixels wide: sends one electron. Shorten as &quot;el.&quot; does.</extracomment>
        <translation>1 elektron</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).</extracomment>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A button 75 pixels wide: starts the stream of electrons.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A button 75 pixels wide: stops the stream of electrons.</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide: blanks the detection screen and sets the time to zero.</extracomment>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Add one electron</source>
        <translation>Eén elektron toevoegen</translation>
    </message>
    <message>
        <source>Sends a single electron to the screen</source>
        <translation>Stuurt één enkel elektron naar het scherm</translation>
    </message>
    <message>
        <source>Step one second</source>
        <translation>Eén seconde verder</translation>
    </message>
    <message>
        <source>Adds one simulated second of electrons at once</source>
        <translation>Voegt de elektronen van één gesimuleerde seconde in één keer toe</translation>
    </message>
    <message>
        <source>Starts the stream of electrons</source>
        <translation>Start de elektronenstroom</translation>
    </message>
    <message>
        <source>Stops the stream of electrons</source>
        <translation>Stopt de elektronenstroom</translation>
    </message>
    <message>
        <source>Blanks the screen and sets the time to zero</source>
        <translation>Maakt het scherm leeg en zet de tijd op nul</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Niet genoeg timers beschikbaar</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <extracomment>The screen menu&apos;s submenu that lists the languages.</extracomment>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <extracomment>The first item of the Language submenu: the language of the computer&apos;s own settings.</extracomment>
        <translation>&amp;Systeemtaal</translation>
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
        <translation>Intensiteitsprofiel</translation>
    </message>
    <message>
        <source>X on the detection screen (mm)</source>
        <extracomment>The horizontal axis&apos;s title: the position across the detection screen in millimetres.</extracomment>
        <translation>X op het detectiescherm (mm)</translation>
    </message>
    <message>
        <source>electrons per mm</source>
        <extracomment>The vertical axis&apos;s title: the bars&apos; heights, electrons per millimetre of the screen.</extracomment>
        <translation>elektronen per mm</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>The legend&apos;s name for the bars: the electrons counted (detector hits).</extracomment>
        <translation>inslagen</translation>
    </message>
</context>
<context>
    <name>TProfileWindow</name>
    <message>
        <source>Velmora — intensity profile</source>
        <extracomment>The profile window&apos;s title.</extracomment>
        <translation>Velmora — intensiteitsprofiel</translation>
    </message>
    <message>
        <source>theory: each setup&apos;s pattern for its electrons, added</source>
        <extracomment>The legend of the expected curve of a screen whose electrons came from several setups: each setup&apos;s own pattern for the electrons it gave, added up.</extracomment>
        <translation>theorie: patroon van elke opstelling voor haar elektronen, opgeteld</translation>
    </message>
    <message>
        <source>theory N/W: no fringes</source>
        <extracomment>The legend of the expected curve where the electrons spread evenly, without fringes.</extracomment>
        <translation>theorie N/W: geen strepen</translation>
    </message>
    <message>
        <source>theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</source>
        <extracomment>The legend&apos;s name for the curve: N electrons on a screen W wide, x across it, the bright zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes. Translate &quot;theory&quot; only.</extracomment>
        <translation>theorie (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</translation>
    </message>
    <message>
        <source>no fringes (%1; none expected)</source>
        <extracomment>Said where the setup (a blocked beam, a which-way marker, a very large source) makes no fringes at all, so more electrons will not bring them. %1 is the electron count, &quot;5000 electrons&quot;.</extracomment>
        <translation>geen strepen (%1; ook niet te verwachten)</translation>
    </message>
    <message>
        <source>N = %1 electrons, W = %2 mm</source>
        <comment>several setups</comment>
        <extracomment>Under the legend: N is the sum of the electrons each setup gave, as &quot;498 + 502&quot;; %2 the screen&apos;s width W in mm.</extracomment>
        <translation>N = %1 elektronen, W = %2 mm</translation>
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
            <numerusform>N = %n elektronen, W = %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>Grafiek &amp;kopiëren</translation>
    </message>
    <message>
        <source>Copies the plot to the clipboard as a picture</source>
        <translation>Kopieert de grafiek als afbeelding naar het klembord</translation>
    </message>
    <message>
        <source>&amp;Save plot…</source>
        <translation>Grafiek &amp;opslaan…</translation>
    </message>
    <message>
        <source>Saves the plot as a PNG picture</source>
        <translation>Slaat de grafiek op als PNG-afbeelding</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>&amp;Gegevens opslaan…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts and the theory as a CSV table for a spreadsheet</source>
        <translation>Slaat de aantallen per interval en de theorie op als CSV-tabel voor een spreadsheet</translation>
    </message>
    <message>
        <source>Remove &amp;reference</source>
        <extracomment>The reference is a histogram kept as an outline, to compare a later run against.</extracomment>
        <translation>&amp;Referentie verwijderen</translation>
    </message>
    <message>
        <source>Keep as &amp;reference</source>
        <translation>Als &amp;referentie bewaren</translation>
    </message>
    <message>
        <source>Removes the outline of the kept histogram</source>
        <translation>Verwijdert de contour van het bewaarde histogram</translation>
    </message>
    <message>
        <source>Keeps the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against</source>
        <translation>Bewaart het histogram zoals het nu is als contour, ook na Wis en wijzigingen van de opstelling, om de volgende meting ermee te vergelijken</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run.</extracomment>
        <translation>referentie: %1</translation>
    </message>
    <message>
        <source>no fringes (none expected)</source>
        <extracomment>The profile&apos;s headline, after the electron count, where the setup makes no fringes at all (a blocked beam, a which-way marker, a very large source).</extracomment>
        <translation>geen strepen (ook niet te verwachten)</translation>
    </message>
    <message>
        <source>no fringes detectable yet</source>
        <extracomment>The profile&apos;s headline, after the electron count, while the hits cannot yet be told from a screen without fringes.</extracomment>
        <translation>nog geen strepen aantoonbaar</translation>
    </message>
    <message>
        <source>period %1 mm</source>
        <extracomment>The fringe period measured from the hits, with its standard error: &quot;3.45 ± 0.02&quot;; mm is millimetres. The distance from one bright fringe to the next on the screen.</extracomment>
        <translation>streepperiode %1 mm</translation>
    </message>
    <message>
        <source>Save data for s&amp;tudents…</source>
        <extracomment>On the plot&apos;s menu: the saved table without the answers, for a worksheet.</extracomment>
        <translation>Gegevens voor &amp;leerlingen opslaan…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts alone, without the measured visibility and period, the theory or the setup, for a worksheet</source>
        <translation>Slaat alleen de aantallen per interval op, zonder gemeten contrast en streepperiode, theorie of opstelling, voor een werkblad</translation>
    </message>
    <message>
        <source>reference: %1, scaled to %2</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run, drawn for the electrons on the screen now: &quot;reference: 20000 electrons, scaled to 20 electrons&quot;.</extracomment>
        <translation>referentie: %1, geschaald naar %2</translation>
    </message>
    <message>
        <source>Re&amp;veal the answers</source>
        <extracomment>A button of the profile while &quot;Predict first&quot; hides the theory and the measured numbers: shows them again, in every window.</extracomment>
        <translation>Antwoorden &amp;tonen</translation>
    </message>
</context>
<context>
    <name>TProjectorView</name>
    <message>
        <source>● Running</source>
        <extracomment>The projector view&apos;s running state, in large letters at the top right; keep the sign.</extracomment>
        <translation>● Loopt</translation>
    </message>
    <message>
        <source>■ Stopped</source>
        <translation>■ Gestopt</translation>
    </message>
    <message>
        <source>Velmora — projector view</source>
        <extracomment>The projector view&apos;s title, which the task bar shows.</extracomment>
        <translation>Velmora — beamerweergave</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Beamerweergave</translation>
    </message>
</context>
<context>
    <name>TSetupPanel</name>
    <message>
        <source>Velmora — experiment setup</source>
        <translation>Velmora — proefopstelling</translation>
    </message>
    <message>
        <source>Beams</source>
        <extracomment>Which of the biprism&apos;s two beams reach the detection screen.</extracomment>
        <translation>Bundels</translation>
    </message>
    <message>
        <source>Biprism voltage</source>
        <extracomment>The voltage on the biprism&apos;s wire; a higher one bends the beams more.</extracomment>
        <translation>Spanning op het biprisma</translation>
    </message>
    <message>
        <source>A higher voltage gives more fringes, closer together</source>
        <translation>Een hogere spanning geeft meer strepen, dichter bij elkaar</translation>
    </message>
    <message>
        <source>Biprism &amp;voltage:</source>
        <extracomment>The form&apos;s label before the voltage&apos;s choices.</extracomment>
        <translation>Biprisma&amp;spanning:</translation>
    </message>
    <message>
        <source>Coherence, by the source&apos;s size</source>
        <extracomment>How coherent the electrons are, set by the source&apos;s size.</extracomment>
        <translation>Coherentie, via de grootte van de bron</translation>
    </message>
    <message>
        <source>A larger source washes the fringes out</source>
        <translation>Een grotere bron laat de strepen vervagen</translation>
    </message>
    <message>
        <source>&amp;Coherence:</source>
        <translation>&amp;Coherentie:</translation>
    </message>
    <message>
        <source>regular: the flux&apos;s count every tick (standard)</source>
        <extracomment>Arrivals at a steady beat: each timer tick brings the count the flux gives.</extracomment>
        <translation>regelmatig: elke tik het aantal volgens de flux (standaard)</translation>
    </message>
    <message>
        <source>random: a Poisson process at the flux</source>
        <extracomment>Arrivals at random times, a Poisson process at the set flux.</extracomment>
        <translation>willekeurig: een Poissonproces bij de ingestelde flux</translation>
    </message>
    <message>
        <source>Arrival times</source>
        <extracomment>When the electrons arrive at the screen: at a steady beat or at random.</extracomment>
        <translation>Aankomsttijden</translation>
    </message>
    <message>
        <source>Random times show the electrons&apos; arrivals as chance</source>
        <translation>Willekeurige tijden laten zien dat de elektronen op toevallige momenten aankomen</translation>
    </message>
    <message>
        <source>&amp;Arrival times:</source>
        <translation>&amp;Aankomsttijden:</translation>
    </message>
    <message>
        <source>&amp;Standard setup</source>
        <extracomment>Puts every choice back to the standard experiment.</extracomment>
        <translation>Standaard&amp;opstelling</translation>
    </message>
    <message>
        <source>Both beams, the standard voltage and source, regular arrivals</source>
        <translation>Beide bundels, de standaardspanning en -bron, regelmatige aankomsttijden</translation>
    </message>
</context>
<context>
    <name>TVolumeMenu</name>
    <message>
        <source>Sou&amp;nd (no audio device)</source>
        <extracomment>Menu item, checked while each electron is heard as a click.</extracomment>
        <translation>&amp;Geluid (geen audioapparaat)</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <extracomment>The screen menu&apos;s submenu with the loudness of the clicks.</extracomment>
        <translation>Vol&amp;ume</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <extracomment>Items of the Volume submenu, from the softest to the loudest.</extracomment>
        <translation>&amp;Zacht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Middel</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Luid</translation>
    </message>
</context>
<context>
    <name>TeacherActions</name>
    <message>
        <source>&amp;Copy picture</source>
        <extracomment>Menu item: copies the picture of the detection screen to the clipboard.</extracomment>
        <translation>Afbeelding &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>Afbeelding &amp;opslaan…</translation>
    </message>
    <message>
        <source>Save picture for &amp;printing…</source>
        <extracomment>Menu item: saves the picture inverted (black dots on white) with a caption.</extracomment>
        <translation>Afbeelding opslaan om &amp;af te drukken…</translation>
    </message>
    <message>
        <source>&amp;Experiment setup…</source>
        <extracomment>Menu item: opens the panel that chooses the beams, the biprism voltage, the source&apos;s coherence and the arrival times.</extracomment>
        <translation>&amp;Proefopstelling…</translation>
    </message>
    <message>
        <source>&amp;Intensity profile</source>
        <extracomment>Menu item: opens the window with the histogram of the hits across the screen.</extracomment>
        <translation>&amp;Intensiteitsprofiel</translation>
    </message>
    <message>
        <source>&amp;Build-up series…</source>
        <extracomment>Menu item: pictures of one screen at growing electron counts.</extracomment>
        <translation>Op&amp;bouwreeks…</translation>
    </message>
    <message>
        <source>Projector &amp;view</source>
        <extracomment>Menu item: the detection screen full screen, for a projector.</extracomment>
        <translation>B&amp;eamerweergave</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Over &amp;Velmora</translation>
    </message>
    <message>
        <source>Picture &amp;type</source>
        <extracomment>Submenu, and the build-up series dialog&apos;s choice: whether the pictures show the dots as the screen does, or the exposure, each pixel as bright as the electrons that hit it.</extracomment>
        <translation>&amp;Weergave</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <extracomment>A picture&apos;s look: a white dot for each electron, as the screen shows them.</extracomment>
        <translation>&amp;Punten</translation>
    </message>
    <message>
        <source>E&amp;xposure</source>
        <extracomment>A picture&apos;s look: each pixel as bright as the electrons that hit it, as on a film.</extracomment>
        <translation>&amp;Belichting</translation>
    </message>
    <message>
        <source>Predict &amp;first</source>
        <extracomment>Menu item, a switch: hides the theory curve, the measured numbers and the teacher&apos;s notes so that the students predict the pattern before they see the answers.</extracomment>
        <translation>Eerst voor&amp;spellen</translation>
    </message>
    <message>
        <source>Reveal the ans&amp;wers</source>
        <extracomment>Menu item: shows again everything &quot;Predict first&quot; hides, in every window.</extracomment>
        <translation>Antwoorden to&amp;nen</translation>
    </message>
</context>
<context>
    <name>TeacherNotes</name>
    <message>
        <source>&lt;h3&gt;Notes for the teacher&lt;/h3&gt;&lt;p&gt;The answers to the questions &lt;i&gt;For the class&lt;/i&gt; on the Help page, with the numbers behind them. The Help page itself gives no answers, so it can be shown or handed out to the students as it is.&lt;/p&gt;&lt;h4&gt;The numbers of the standard experiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe periods across its %12 mm.&lt;/li&gt;&lt;li&gt;Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average number of electrons; one beam alone gives %16 times the average everywhere.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Fewer. With one beam a dark stripe gets %16 times the average, with both beams only %15 times, while a bright stripe gets %14 times. Opening the second path takes electrons away from the dark stripes and brings them to the bright ones; over the whole screen twice as many arrive. It is the two waves that add, not the two beams&apos; counts: the chance of a hit follows the square of their sum.&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;The paths can now be told apart. Nothing stops or slows the electrons, but each one carries a record of the side it passed, and paths that can be told apart do not interfere, whether or not anyone reads the record. The two beams&apos; counts then simply add: %16 + %16 times the average everywhere, all the electrons and no fringes.&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing is %21 mm, %22 periods.&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;No. The source sets the visibility, not the number of electrons: every electron lands by the same washed-out pattern. More electrons only measure the visibility more precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it ten times smaller. Where the source washes the fringes out altogether, the profile says that none are expected.&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Where an electron lands depends only on its own wave, not on when it comes or on the others: there is only one in the apparatus at a time, so each interferes only with itself. Regular or random, the same pattern builds up. At random times the number in one second follows a Poisson distribution, on average the flux and spread by about its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between electrons last 1 s on average.&lt;/p&gt;</source>
        <extracomment>The help&apos;s page for the teacher, in HTML: the answers to the questions &quot;For the class&quot; of the help&apos;s sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the screen in mm, %11 the number of fringes, %12 the screen&apos;s width in mm, %13 the visibility, %14 and %15 a bright and a dark stripe&apos;s share of the average, %16 one beam&apos;s share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage, %21 and %22 the spacing and fringes at half the voltage.</extracomment>
        <translation>&lt;h3&gt;Aantekeningen voor de docent&lt;/h3&gt;&lt;p&gt;De antwoorden op de vragen &lt;i&gt;Vraag voor de klas&lt;/i&gt; op de pagina Help, met de getallen erachter. De pagina Help zelf geeft geen antwoorden, dus die kun je de leerlingen zo laten zien of uitdelen.&lt;/p&gt;&lt;h4&gt;De getallen van het standaardexperiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Elektronen van %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Bron tot biprisma %4 mm, elke bundel %5 µrad afgebogen, virtuele bronnen d = %6 µm uit elkaar, L = %7 mm; λ·L/d = %8 µm, %9 keer vergroot: %10 mm op het scherm, %11 streepperioden over de %12 mm van het scherm.&lt;/li&gt;&lt;li&gt;Contrast %13: een lichte streep krijgt %14 keer, een donkere %15 keer het gemiddelde aantal elektronen; één bundel alleen geeft overal %16 keer het gemiddelde.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Eén bundel geblokkeerd&lt;/h4&gt;&lt;p&gt;Minder. Met één bundel krijgt een donkere streep %16 keer het gemiddelde, met beide bundels maar %15 keer, terwijl een lichte streep %14 keer krijgt. Het openen van de tweede weg haalt elektronen weg bij de donkere strepen en brengt ze naar de lichte; over het hele scherm komen er twee keer zoveel aan. Het zijn de twee golven die optellen, niet de aantallen van de twee bundels: de kans op een inslag volgt het kwadraat van hun som.&lt;/p&gt;&lt;h4&gt;Welke weg?&lt;/h4&gt;&lt;p&gt;De wegen zijn nu te onderscheiden. Niets houdt de elektronen tegen of remt ze af, maar elk draagt een vastlegging van de kant waarlangs het ging, en wegen die te onderscheiden zijn interfereren niet, of iemand die vastlegging nu leest of niet. De aantallen van de twee bundels tellen dan gewoon op: %16 + %16 keer het gemiddelde overal, alle elektronen en geen strepen.&lt;/p&gt;&lt;h4&gt;De spanning op het biprisma&lt;/h4&gt;&lt;p&gt;Half zo ver. Bij de dubbele spanning wordt elke bundel %17 µrad afgebogen, liggen de virtuele bronnen %18 µm uit elkaar en halveert de afstand λ·L/d: %19 mm op het scherm in plaats van %10 mm, %20 streepperioden in plaats van %11. Bij de halve spanning is de afstand %21 mm, %22 perioden.&lt;/p&gt;&lt;h4&gt;Coherentie: de grootte van de bron&lt;/h4&gt;&lt;p&gt;Nee. De bron bepaalt het contrast, niet het aantal elektronen: elk elektron komt aan volgens hetzelfde vervaagde patroon. Meer elektronen meten het contrast alleen nauwkeuriger; de fout neemt af als 1/√N, dus honderd keer zoveel elektronen maken hem tien keer kleiner. Waar de bron de strepen helemaal uitwist, meldt het profiel dat er geen te verwachten zijn.&lt;/p&gt;&lt;h4&gt;Willekeurige aankomsttijden&lt;/h4&gt;&lt;p&gt;Waar een elektron neerkomt, hangt alleen af van zijn eigen golf, niet van wanneer het komt of van de andere: er is er steeds maar één in het apparaat, dus elk interfereert alleen met zichzelf. Regelmatig of willekeurig, hetzelfde patroon bouwt zich op. Bij willekeurige tijden volgt het aantal in één seconde een Poissonverdeling: gemiddeld de flux, met een spreiding van ongeveer de wortel daarvan (bij een flux van 100 ongeveer 100 ± 10); bij een flux van 1 duren de pauzes tussen de elektronen gemiddeld 1 s.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>the pages could not be made</source>
        <translation>de pagina’s konden niet worden gemaakt</translation>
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
        <translation>De PDF kon niet worden opgeslagen als %1: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <extracomment>An error box&apos;s text: %1 is the reason printing failed.</extracomment>
        <translation>Afdrukken mislukt: %1</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <extracomment>Menu item and button: a submenu of paper sizes follows.</extracomment>
        <translation>Opslaan als PD&amp;F</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <extracomment>Menu item and button: prints through the system&apos;s print dialog.</extracomment>
        <translation>Afd&amp;rukken…</translation>
    </message>
</context>
</TS>
