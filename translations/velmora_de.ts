<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Electron biprism simulation: interference fringes from single electron hits.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Velmora developers&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;the GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (built with Qt %4)&lt;/p&gt;</source>
        <extracomment>The About box&apos;s text, in HTML. %1 is the program&apos;s name, %2 its version, %3 and %4 Qt&apos;s versions. The licence&apos;s name and the link stay as they are.</extracomment>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Simulation zum Elektronen-Biprisma: Interferenzstreifen aus einzelnen Elektronentreffern.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Die Velmora-Entwickler&lt;/p&gt;&lt;p&gt;Lizenz: GPL-3.0-or-later. %1 ist freie Software: Sie können sie unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder nach Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version. Sie wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt. Siehe &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;die GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (erstellt mit Qt %4)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Flux up</source>
        <extracomment>The upper and lower halves of the flux&apos;s arrow button, as a screen reader names them.</extracomment>
        <translation>Fluss erhöhen</translation>
    </message>
    <message>
        <source>Flux down</source>
        <translation>Fluss verringern</translation>
    </message>
    <message>
        <source>Raises the electron flux one step</source>
        <translation>Erhöht den Elektronenfluss um eine Stufe</translation>
    </message>
    <message>
        <source>Lowers the electron flux one step</source>
        <translation>Verringert den Elektronenfluss um eine Stufe</translation>
    </message>
    <message>
        <source>Pattern</source>
        <extracomment>What a screen reader calls the description of the dots&apos; pattern on the detection screen.</extracomment>
        <translation>Muster</translation>
    </message>
</context>
<context>
    <name>BuildUpSeries</name>
    <message>
        <source>Enter the electron counts, for example 10, 100, 3000.</source>
        <translation>Geben Sie die Elektronenzahlen ein, zum Beispiel 10, 100, 3000.</translation>
    </message>
    <message>
        <source>A series has at most %1 counts; these are %2.</source>
        <translation>Eine Serie hat höchstens %1 Zahlen; hier sind es %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of electrons.</source>
        <translation>„%1“ ist keine ganze Zahl von Elektronen.</translation>
    </message>
    <message>
        <source>Each count must be from %1 to %2; %3 is not.</source>
        <translation>Jede Zahl muss zwischen %1 und %2 liegen; %3 tut das nicht.</translation>
    </message>
    <message>
        <source>The counts must rise from left to right, but %1 follows %2.</source>
        <translation>Die Zahlen müssen von links nach rechts steigen, aber auf %2 folgt %1.</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>The caption under each picture of a series: N, the number of electrons on it, is %1.</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>Save build-up series</source>
        <translation>Aufbauserie speichern</translation>
    </message>
    <message>
        <source>Save build-up series for printing</source>
        <translation>Aufbauserie zum Drucken speichern</translation>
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
        <translation>Bild %1 von %2, %3 von %4 Elektronen, noch etwa %5</translation>
    </message>
</context>
<context>
    <name>HandlerErrors</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no message of its own.</extracomment>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <extracomment>The help window&apos;s title.</extracomment>
        <translation>Velmora-Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What you see&lt;/h3&gt;&lt;p&gt;The black area is the detection screen of the experiment. It stands for 1 cm² of a real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is one electron that hit the screen.&lt;/p&gt;&lt;h3&gt;The biprism&lt;/h3&gt;&lt;p&gt;The biprism is a thin positively charged wire between two earthed plates. The electron&apos;s wave passes on both sides of the wire, and the wire&apos;s field bends the two parts towards each other, so that they overlap on the screen.&lt;/p&gt;&lt;h3&gt;The pattern&lt;/h3&gt;&lt;p&gt;Each electron goes through the biprism as a wave along two paths at once. Behind it the two waves overlap: where they add up, electrons arrive often; where they cancel, rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) across the screen, one every %4 mm. Counting the half stripes at the two edges, there are %5 bright stripes and %3 dark ones.&lt;/p&gt;&lt;p&gt;The fringes&apos; visibility is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. A bright stripe gets %8 times, a dark stripe %9 times the average number of electrons, so bright stripes are %10 times as bright as dark ones. The dark stripes are not black because the source of the electrons is not a point: waves from different points of it make patterns that are a little shifted, and together they wash the dark stripes partly out (partial coherence). So the source&apos;s coherence sets the visibility: the smaller the source, the closer the visibility comes to 1.&lt;/p&gt;&lt;p&gt;Where a single electron lands is random: one dot tells you nothing about the pattern. Only many random hits, each more likely where the wave is strong, build up the fringes. With ten electrons you see no pattern, with a few thousand the stripes are clear.&lt;/p&gt;&lt;p&gt;There is never more than one electron in the apparatus at a time. Even at %11 electrons per second they are on average %12 µs apart, and each one spends only a few nanoseconds on its way through the microscope. So each dot is one electron on its own, arriving at one place at random, and yet the pattern builds up.&lt;/p&gt;</source>
        <extracomment>The help&apos;s first sections, in HTML. %1 … %12 are numbers the program fills in.</extracomment>
        <translation>&lt;h3&gt;Was Sie sehen&lt;/h3&gt;&lt;p&gt;Die schwarze Fläche ist der Detektorschirm des Experiments. Sie steht für 1 cm² eines echten Schirms hinter einem Elektronen-Biprisma: %1 mm breit und %2 mm hoch. Jeder weiße Punkt ist ein Elektron, das auf den Schirm getroffen ist.&lt;/p&gt;&lt;h3&gt;Das Biprisma&lt;/h3&gt;&lt;p&gt;Das Biprisma ist ein dünner, positiv geladener Draht zwischen zwei geerdeten Platten. Die Welle des Elektrons läuft auf beiden Seiten am Draht vorbei, und das elektrische Feld des Drahtes lenkt die beiden Teilwellen zueinander hin, sodass sie sich auf dem Schirm überlagern.&lt;/p&gt;&lt;h3&gt;Das Muster&lt;/h3&gt;&lt;p&gt;Jedes Elektron läuft als Welle auf zwei Wegen zugleich durch das Biprisma. Dahinter überlagern sich die beiden Teilwellen: Wo sie sich verstärken, kommen oft Elektronen an; wo sie sich auslöschen, selten. Diese Zweistrahlinterferenz erzeugt %3 helle und dunkle Streifen (Streifenperioden) über den Schirm, alle %4 mm einen. Zählt man die halben Streifen an den beiden Rändern mit, sind es %5 helle und %3 dunkle Streifen.&lt;/p&gt;&lt;p&gt;Der Kontrast der Streifen beträgt %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. Ein heller Streifen erhält das %8-Fache, ein dunkler das %9-Fache der mittleren Elektronenzahl; helle Streifen sind also %10-mal so hell wie dunkle. Die dunklen Streifen sind nicht schwarz, weil die Elektronenquelle kein Punkt ist: Wellen aus verschiedenen Punkten der Quelle erzeugen leicht gegeneinander verschobene Muster, die zusammen die dunklen Streifen teilweise auffüllen (partielle Kohärenz). Die Kohärenz der Quelle bestimmt also den Kontrast: Je kleiner die Quelle, desto näher kommt er an 1.&lt;/p&gt;&lt;p&gt;Wo ein einzelnes Elektron auftrifft, ist zufällig: Ein Punkt verrät nichts über das Muster. Erst viele zufällige Treffer, jeder dort wahrscheinlicher, wo die Welle stark ist, bauen die Streifen auf. Bei zehn Elektronen ist noch kein Muster zu sehen, bei einigen Tausend sind die Streifen deutlich.&lt;/p&gt;&lt;p&gt;Es ist nie mehr als ein Elektron zugleich in der Apparatur. Selbst bei %11 Elektronen pro Sekunde liegen im Mittel %12 µs zwischen zwei Elektronen, und jedes ist nur wenige Nanosekunden durch das Mikroskop unterwegs. Jeder Punkt ist also ein einzelnes Elektron für sich, das zufällig an einer Stelle ankommt – und trotzdem baut sich das Muster auf.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The electrons&apos; wavelength&lt;/h3&gt;&lt;p&gt;The program stands for electrons accelerated through %1 kV, as in the classic experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p follows from relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, with m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) would give %4 pm.)&lt;/p&gt;&lt;p&gt;The source lies %5 mm in front of the biprism, whose field deflects each beam by %6 µrad towards the other. So the beams seem to come from two virtual sources d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and the microscope&apos;s lenses magnify them %11 times onto the screen: %10 µm · %11 = %12 mm, the spacing of the %13 fringes you see.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the wavelength, in HTML. %1 is the energy in keV (the voltage in kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without relativity, %5 the source&apos;s distance to the biprism in mm, %6 the deflection in µrad, %7 the virtual sources&apos; separation d in µm, %8 the distance from the biprism to the plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm, %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes. &quot;de Broglie&quot; is the physicist&apos;s name.</extracomment>
        <translation>&lt;h3&gt;Die Wellenlänge der Elektronen&lt;/h3&gt;&lt;p&gt;Das Programm steht für Elektronen, die mit %1 kV beschleunigt wurden, wie in den klassischen Experimenten: Jedes hat die kinetische Energie E = %1 keV. Bei dieser Geschwindigkeit folgt ihr Impuls p aus der Relativitätstheorie: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, mit m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Ihre De-Broglie-Wellenlänge ist λ = h/p = h·c/(p·c) = %3 pm, mit h·c = 1240 keV·pm. (Ohne Relativitätstheorie ergäbe λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) %4 pm.)&lt;/p&gt;&lt;p&gt;Die Quelle liegt %5 mm vor dem Biprisma, dessen Feld jeden Strahl um %6 µrad zum anderen hin ablenkt. Die Strahlen scheinen deshalb von zwei virtuellen Quellen im Abstand d = 2 · %5 mm · %6 µrad = %7 µm zu kommen. Sie überlagern sich %8 mm hinter dem Biprisma, L = %9 mm von den virtuellen Quellen entfernt. Dort liegen die Streifen λ·L/d = %10 µm auseinander, und die Linsen des Mikroskops vergrößern sie %11-fach auf den Schirm: %10 µm · %11 = %12 mm, der Abstand der %13 Streifen, die Sie sehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <extracomment>A toggle button of the help window: shows the page with the answers to the questions for the class instead of the help.</extracomment>
        <translation>Hinweise für die Lehrkraft</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dots and exposure&lt;/h3&gt;&lt;p&gt;On the screen each electron is a white dot. From some 70000 electrons on, the dots cover the bright stripes completely and they look plain white. &lt;b&gt;Exposure&lt;/b&gt; shows the same electrons as a film or a counting detector records them: each pixel is the brighter, the more electrons hit it, and the brightest pixel is white. The brightness follows the square root of the count, so the stripes keep their shape at any number of electrons, and the grain of chance stays visible. Choose it under &lt;b&gt;Picture type&lt;/b&gt; in the screen&apos;s menu for copying and saving a picture, in the &lt;b&gt;Build-up series&lt;/b&gt; dialog, and with &lt;b&gt;E&lt;/b&gt; in the projector view.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the exposure, in HTML. Name the menu items and the button by their translated captions, in &lt;b&gt;&lt;/b&gt;; E is the key&apos;s letter, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Punkte und Belichtung&lt;/h3&gt;&lt;p&gt;Auf dem Schirm ist jedes Elektron ein weißer Punkt. Ab etwa 70000 Elektronen bedecken die Punkte die hellen Streifen ganz, und sie sehen einfach weiß aus. &lt;b&gt;Belichtung&lt;/b&gt; zeigt dieselben Elektronen so, wie ein Film oder ein zählender Detektor sie aufzeichnet: Jedes Pixel ist umso heller, je mehr Elektronen es getroffen haben, und das hellste Pixel ist weiß. Die Helligkeit folgt der Quadratwurzel der Anzahl, sodass die Streifen bei jeder Zahl von Elektronen ihre Form behalten und das Korn des Zufalls sichtbar bleibt. Sie wählen sie unter &lt;b&gt;Bildtyp&lt;/b&gt; im Menü des Schirms zum Kopieren und Speichern eines Bildes, im Dialog &lt;b&gt;Aufbauserie&lt;/b&gt; und mit &lt;b&gt;E&lt;/b&gt; in der Beameransicht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; starts a steady stream of electrons; &lt;b&gt;Stop&lt;/b&gt; stops it. The electrons come at regular times: a simplification, since a real source sends them at random moments (see &lt;i&gt;Random arrival times&lt;/i&gt; below).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add 1 el.&lt;/b&gt; sends a single electron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; sends one second&apos;s worth of electrons at once; the time moves on by one second.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear&lt;/b&gt; wipes the screen and sets the time back to 0; a running stream goes on.&lt;/li&gt;&lt;li&gt;The small &lt;b&gt;arrow button&lt;/b&gt; beside &lt;i&gt;Electron flux&lt;/i&gt; raises (upper half) or lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to %2. With one beam blocked only about half of them reach the screen. Hold it down to change the flux quickly.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Time&lt;/i&gt; shows the simulated seconds since the last Clear.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the buttons &lt;b&gt;Run&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Add 1 el.&lt;/b&gt; and &lt;b&gt;Step&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move the focus along all controls, the arrow button included, which Tab skips. On the arrow button, &lt;b&gt;Up&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; raises the flux and &lt;b&gt;Down&lt;/b&gt; lowers it.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menu key&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; or a right click on the screen opens the menu with all of these, saving a picture for printing and About.&lt;/li&gt;&lt;li&gt;In the projector view: &lt;b&gt;Space&lt;/b&gt; runs or stops, &lt;b&gt;S&lt;/b&gt; steps, &lt;b&gt;A&lt;/b&gt; adds one electron, &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; change the flux, &lt;b&gt;Delete&lt;/b&gt; clears, &lt;b&gt;F1&lt;/b&gt; shows this help, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;F11&lt;/b&gt; leaves it.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The intensity profile&lt;/h3&gt;&lt;p&gt;The profile window counts the electrons in narrow strips across the screen and draws the counts as bars: where the bars are high, many electrons arrived. A bar&apos;s height is its count per millimetre of the screen, so the narrower strips at the two edges stand as high as the others; below the bars is the position on the screen in mm. The curve is what the theory expects for the same number of electrons. The more electrons, the closer the bars come to the curve. Its buttons copy the plot, save it as a picture, and save the counts as a table for a spreadsheet.&lt;/p&gt;&lt;p&gt;The window gives the visibility measured from the hits only when the stripes are clearly more than chance: with only a few electrons, chance alone can make stripes that are not there, so the window shows a number only where noise alone would do so less than once in 100000 times. Until then it says that no fringes are detectable yet. The number comes with a range, for example 0.79 ± 0.02: among the screens that show a number, in about two of three the true visibility lies within it. Near 1 the range is lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.&lt;/p&gt;&lt;p&gt;The window also measures the fringe period, the distance from one bright stripe to the next, for example period %4 ± %7 mm, once noise alone would show a period less than once in 1000 times. The ± is one standard error: in about two of three measurements the true period lies between %5 and %6 mm. This is what you measure to find the wavelength: the period divided by the lenses&apos; magnification is λ·L/d.&lt;/p&gt;&lt;h3&gt;The build-up series&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Build-up series&lt;/b&gt; in the screen&apos;s menu takes pictures of one screen as it fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in the famous pictures of this experiment. &lt;b&gt;Start&lt;/b&gt; clears the screen and runs at the flux you set; each picture is taken the moment the screen holds exactly that many electrons, and the stream stops after the last. The pictures then stand side by side in a window, from where you can save them as one picture, or for printing. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt; or a maximise during a series ends it: the pictures taken so far still open side by side.&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the controls, the keys and the tools, in HTML. Name the buttons and menu items by their translated captions, in &lt;b&gt;&lt;/b&gt;. %1 and %2 are the flux&apos;s range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus and plus its error %7. S and A are the keys&apos; letters, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Die Bedienelemente&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Start&lt;/b&gt; startet einen gleichmäßigen Strom von Elektronen; &lt;b&gt;Stopp&lt;/b&gt; hält ihn an. Die Elektronen kommen in regelmäßigen Abständen – eine Vereinfachung, denn eine echte Quelle sendet sie zu zufälligen Zeitpunkten (siehe &lt;i&gt;Zufällige Ankunftszeiten&lt;/i&gt; unten).&lt;/li&gt;&lt;li&gt;&lt;b&gt;1 Elektron&lt;/b&gt; schickt ein einzelnes Elektron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Schritt&lt;/b&gt; schickt die Elektronen einer Sekunde auf einmal; die Zeit rückt um eine Sekunde vor.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Leeren&lt;/b&gt; löscht den Schirm und setzt die Zeit auf 0 zurück; ein laufender Strom läuft weiter.&lt;/li&gt;&lt;li&gt;Die kleine &lt;b&gt;Pfeilschaltfläche&lt;/b&gt; neben &lt;i&gt;Fluss&lt;/i&gt; erhöht (obere Hälfte) oder verringert (untere Hälfte) den Fluss: wie viele Elektronen je Sekunde auf 1 cm² treffen, von %1 bis %2. Ist ein Strahl blockiert, erreicht nur etwa die Hälfte von ihnen den Schirm. Halten Sie sie gedrückt, um den Fluss schnell zu ändern.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Zeit&lt;/i&gt; zeigt die simulierten Sekunden seit dem letzten Leeren.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Tasten&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; und &lt;b&gt;Umschalt+Tab&lt;/b&gt; wechseln zwischen den Schaltflächen &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;Leeren&lt;/b&gt;, &lt;b&gt;Stopp&lt;/b&gt;, &lt;b&gt;1 Elektron&lt;/b&gt; und &lt;b&gt;Schritt&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eingabe&lt;/b&gt; oder &lt;b&gt;Leertaste&lt;/b&gt; drückt die Schaltfläche, die den Fokus hat.&lt;/li&gt;&lt;li&gt;Die &lt;b&gt;Pfeiltasten&lt;/b&gt; bewegen den Fokus über alle Bedienelemente, auch über die Pfeilschaltfläche am Fluss, die Tab überspringt. Auf ihr erhöhen &lt;b&gt;Pfeil nach oben&lt;/b&gt; oder &lt;b&gt;Leertaste&lt;/b&gt; den Fluss, &lt;b&gt;Pfeil nach unten&lt;/b&gt; verringert ihn.&lt;/li&gt;%3&lt;li&gt;Die &lt;b&gt;Menütaste&lt;/b&gt;, &lt;b&gt;Umschalt+F10&lt;/b&gt; oder ein Rechtsklick auf den Schirm öffnet das Menü mit all diesen Befehlen, dazu „Bild zum Drucken speichern“ und „Über Velmora“.&lt;/li&gt;&lt;li&gt;In der Beameransicht: &lt;b&gt;Leertaste&lt;/b&gt; startet oder stoppt, &lt;b&gt;S&lt;/b&gt; macht einen Schritt, &lt;b&gt;A&lt;/b&gt; fügt ein Elektron hinzu, &lt;b&gt;Pfeil nach oben&lt;/b&gt; und &lt;b&gt;Pfeil nach unten&lt;/b&gt; ändern den Fluss, &lt;b&gt;Entf&lt;/b&gt; leert, &lt;b&gt;F1&lt;/b&gt; zeigt diese Hilfe, &lt;b&gt;Esc&lt;/b&gt; oder &lt;b&gt;F11&lt;/b&gt; verlässt sie.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Das Intensitätsprofil&lt;/h3&gt;&lt;p&gt;Das Profilfenster zählt die Elektronen in schmalen Intervallen quer über den Schirm und zeichnet die Anzahlen als Balken: Wo die Balken hoch sind, sind viele Elektronen angekommen. Die Höhe eines Balkens ist seine Anzahl pro Millimeter des Schirms, sodass die schmaleren Intervalle an den beiden Rändern so hoch stehen wie die anderen; unter den Balken steht die Position auf dem Schirm in mm. Die Kurve zeigt, was die Theorie für dieselbe Zahl von Elektronen erwartet. Je mehr Elektronen, desto näher kommen die Balken der Kurve. Mit den Schaltflächen des Fensters kopieren Sie das Diagramm, speichern es als Bild oder speichern die Anzahlen als Tabelle für eine Tabellenkalkulation.&lt;/p&gt;&lt;p&gt;Den aus den Treffern gemessenen Kontrast nennt das Fenster erst, wenn die Streifen deutlich mehr sind als Zufall: Bei nur wenigen Elektronen kann der Zufall allein Streifen vortäuschen, die es nicht gibt, und eine Zahl erscheint nur, wo Rauschen allein seltener als einmal in 100000 Fällen eine zeigen würde. Bis dahin meldet es, dass noch keine Streifen nachweisbar sind. Die Zahl steht mit einem Bereich da, zum Beispiel 0,79 ± 0,02: Unter den Schirmen, die eine Zahl zeigen, liegt der wahre Kontrast in etwa zwei von drei darin. Nahe 1 ist der Bereich schief, zum Beispiel 0,93 +0,07 −0,20, weil der Kontrast nicht größer als 1 sein kann.&lt;/p&gt;&lt;p&gt;Das Fenster misst auch die Streifenperiode, den Abstand von einem hellen Streifen zum nächsten, zum Beispiel Periode %4 ± %7 mm, sobald Rauschen allein seltener als einmal in 1000 Fällen eine zeigen würde. Das ± ist ein Standardfehler: In etwa zwei von drei Messungen liegt die wahre Periode zwischen %5 und %6 mm. Das messen Sie, um die Wellenlänge zu bestimmen: Die Periode geteilt durch die Vergrößerung der Linsen ist λ·L/d.&lt;/p&gt;&lt;h3&gt;Die Aufbauserie&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Aufbauserie&lt;/b&gt; im Menü des Schirms nimmt Bilder desselben Schirms auf, während er sich füllt, bei steigenden Elektronenzahlen Ihrer Wahl: voreingestellt 10, 100, 3000, 20000 und 70000, wie in den berühmten Aufnahmen dieses Experiments. &lt;b&gt;Start&lt;/b&gt; leert den Schirm und lässt die Elektronen mit dem eingestellten Fluss laufen; jedes Bild wird genau in dem Moment aufgenommen, in dem der Schirm so viele Elektronen zeigt, und nach dem letzten hält der Strom an. Die Bilder stehen dann nebeneinander in einem Fenster, aus dem Sie sie als ein Bild oder zum Drucken speichern können. &lt;b&gt;Stopp&lt;/b&gt;, &lt;b&gt;Leeren&lt;/b&gt; oder ein Maximieren während einer Serie beendet sie: Die bis dahin aufgenommenen Bilder öffnen sich trotzdem nebeneinander.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the projector view, &lt;b&gt;P&lt;/b&gt; shows or hides the intensity profile under the picture.&lt;/li&gt;</source>
        <translation>&lt;li&gt;In der Beameransicht zeigt oder verbirgt &lt;b&gt;P&lt;/b&gt; das Intensitätsprofil unter dem Bild.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Without F1, F11 or a Menu key, as on a Chromebook: &lt;b&gt;%1&lt;/b&gt; shows this help, &lt;b&gt;%2&lt;/b&gt; opens and leaves the projector view, &lt;b&gt;%3&lt;/b&gt; opens the screen&apos;s menu.&lt;/li&gt;</source>
        <extracomment>%1, %2 and %3 are keys, such as Ctrl+Shift+H.</extracomment>
        <translation>&lt;li&gt;Ohne F1, F11 und Menütaste, wie auf einem Chromebook: &lt;b&gt;%1&lt;/b&gt; zeigt diese Hilfe, &lt;b&gt;%2&lt;/b&gt; öffnet und verlässt die Beameransicht, &lt;b&gt;%3&lt;/b&gt; öffnet das Menü des Schirms.&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>PageFit</name>
    <message>
        <source>Turn the phone on its side for a larger picture and larger buttons.</source>
        <extracomment>Under the window on a phone held upright, in a browser.</extracomment>
        <translation>Drehen Sie das Telefon quer: Bild und Schaltflächen werden größer.</translation>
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
        <translation>Velmora, Simulation zum Elektronen-Biprisma, als ein Bild gezeichnet. Für einen Bildschirmleser stehen ihre Messwerte und Bedienelemente direkt davor.</translation>
    </message>
    <message>
        <source>Readouts</source>
        <extracomment>The web page&apos;s group of lines a screen reader says as they change.</extracomment>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The web page&apos;s group of the main window&apos;s buttons and flux, for a screen reader.</extracomment>
        <translation>Bedienelemente</translation>
    </message>
</context>
<context>
    <name>PatternWords</name>
    <message>
        <source>empty</source>
        <extracomment>The detection screen&apos;s pattern as a screen reader says it: no dots at all.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>scattered dots, no pattern yet</source>
        <extracomment>The detection screen&apos;s pattern: a few dots, no stripes to be seen yet.</extracomment>
        <translation>verstreute Punkte, noch kein Muster</translation>
    </message>
    <message>
        <source>stripes begin to show</source>
        <extracomment>The detection screen&apos;s pattern: the interference fringes are starting to appear.</extracomment>
        <translation>Streifen zeichnen sich ab</translation>
    </message>
    <message numerus="yes">
        <source>%n bright</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n heller</numerusform>
            <numerusform>%n helle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n dunkler</numerusform>
            <numerusform>%n dunkle</numerusform>
        </translation>
    </message>
    <message>
        <source>clear stripes: %1 and %2, about %3 mm apart</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes. %1 is &quot;5 bright&quot;, %2 &quot;4 dark&quot;, %3 the distance between two bright fringes in millimetres, &quot;3.4&quot;.</extracomment>
        <translation>deutliche Streifen: %1 und %2, etwa %3 mm Abstand</translation>
    </message>
    <message>
        <source>no stripes: the dots spread evenly</source>
        <extracomment>The detection screen&apos;s pattern with a beam blocked or marked: no fringes at all.</extracomment>
        <translation>keine Streifen: die Punkte verteilen sich gleichmäßig</translation>
    </message>
    <message>
        <source>clear stripes</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes, said without their count and spacing while &quot;Predict first&quot; hides them.</extracomment>
        <translation>deutliche Streifen</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Could not save the picture as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Das Bild konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save picture for printing</source>
        <translation>Bild zum Drucken speichern</translation>
    </message>
</context>
<context>
    <name>PrintablePicture</name>
    <message>
        <source>%1 · %2 · %3 · screen 1 cm²</source>
        <extracomment>The caption under a picture for printing: %1 the electron count (&quot;5000 electrons&quot;), %2 the time readout, %3 the flux readout; the screen stands for 1 cm².</extracomment>
        <translation>%1 · %2 · %3 · Schirm 1 cm²</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>the printer reported an error</source>
        <translation>der Drucker meldete einen Fehler</translation>
    </message>
</context>
<context>
    <name>ProfileExport</name>
    <message>
        <source>Save plot</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>Could not save the plot as %1: %2</source>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Could not save the data as %1: %2</source>
        <translation>Die Daten konnten nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Velmora intensity profile</source>
        <translation>Velmora-Intensitätsprofil</translation>
    </message>
    <message>
        <source>electrons: %1</source>
        <translation>Elektronen: %1</translation>
    </message>
    <message>
        <source>the screen is %1 mm wide; X from its left edge; the bins are whole pixel columns</source>
        <translation>der Schirm ist %1 mm breit; X vom linken Rand aus; jedes Intervall umfasst ganze Pixelspalten</translation>
    </message>
    <message>
        <source>theory: the interference pattern&apos;s mean count in the bin for this many electrons</source>
        <translation>Theorie: mittlere Anzahl im Intervall nach dem Interferenzmuster bei dieser Elektronenzahl</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <extracomment>A comment line of the saved table naming the experiment setup behind its counts.</extracomment>
        <translation>Versuchsaufbau: %1</translation>
    </message>
    <message>
        <source>Save data for students</source>
        <translation>Daten für Schüler speichern</translation>
    </message>
    <message>
        <source>electrons_per_mm: the count over the bin&apos;s width; its error: the count&apos;s square root over the width</source>
        <extracomment>A comment line of the saved table on its last two columns.</extracomment>
        <translation>electrons_per_mm: die Anzahl geteilt durch die Breite des Intervalls; ihr Fehler: die Wurzel der Anzahl geteilt durch die Breite</translation>
    </message>
</context>
<context>
    <name>ProfileSheet</name>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Als PD&amp;F speichern</translation>
    </message>
    <message>
        <source>Save as PDF for st&amp;udents</source>
        <extracomment>On the plot&apos;s menu: the worksheet without the answers, as the students&apos; table.</extracomment>
        <translation>Als PDF für Schü&amp;ler speichern</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Dr&amp;ucken …</translation>
    </message>
    <message>
        <source>Print for stude&amp;nts…</source>
        <translation>Für Schüler drucke&amp;n …</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The Close button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Abbrechen</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it and does nothing.</extracomment>
        <translation>Abbrechen</translation>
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
        <translation>Zeit = %1 s</translation>
    </message>
    <message>
        <source>Electron flux = %1 el./s/cm^2</source>
        <extracomment>The flux label. %1 is the electron flux, padded to five characters, in electrons per second per square centimetre. At &quot;10000&quot; the label must end before the flux&apos;s arrow button: shorten the words, not the unit.</extracomment>
        <translation>Fluss = %1 Elektronen/(s·cm²)</translation>
    </message>
    <message>
        <source>1 electron</source>
        <extracomment>A count of electrons, on its own or in longer texts: the window titles, picture captions, the file names offered.</extracomment>
        <translation>1 Elektron</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons</source>
        <extracomment>A count of electrons other than one; %n is the number.</extracomment>
        <translation>
            <numerusform>%n Elektron</numerusform>
            <numerusform>%n Elektronen</numerusform>
        </translation>
    </message>
    <message>
        <source>no fringes detectable yet (1 electron)</source>
        <extracomment>Shown instead of the fringe visibility while the hits cannot yet be told from a screen without fringes (a statistical test at a false-alarm rate of 1e-5).</extracomment>
        <translation>noch keine Streifen nachweisbar (1 Elektron)</translation>
    </message>
    <message numerus="yes">
        <source>no fringes detectable yet (%n electrons)</source>
        <extracomment>As &quot;no fringes detectable yet (1 electron)&quot;, for other counts; %n is the count.</extracomment>
        <translation>
            <numerusform>noch keine Streifen nachweisbar (%n Elektron)</numerusform>
            <numerusform>noch keine Streifen nachweisbar (%n Elektronen)</numerusform>
        </translation>
    </message>
    <message>
        <source>visibility %1 (theory %2)</source>
        <extracomment>The measured fringe visibility with its 68 % interval, &quot;0.799 ± 0.004&quot;, or &quot;0.93 +0.07 −0.20&quot; where the interval is lopsided (near 0 or 1), and the theory&apos;s value, &quot;0.80&quot;. Visibility (contrast) is (Imax − Imin)/(Imax + Imin).</extracomment>
        <translation>Kontrast %1 (Theorie %2)</translation>
    </message>
    <message>
        <source>Time: 1 second</source>
        <extracomment>What a screen reader says for the time label.</extracomment>
        <translation>Zeit: 1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n seconds</source>
        <extracomment>What a screen reader says for the time label; %n is the simulated time in seconds.</extracomment>
        <translation>
            <numerusform>Zeit: %n Sekunde</numerusform>
            <numerusform>Zeit: %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Electron flux: 1 electron per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label: the units in words, no abbreviations.</extracomment>
        <translation>Elektronenfluss: 1 Elektron pro Sekunde und Quadratzentimeter</translation>
    </message>
    <message numerus="yes">
        <source>Electron flux: %n electrons per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label; %n is the flux.</extracomment>
        <translation>
            <numerusform>Elektronenfluss: %n Elektron pro Sekunde und Quadratzentimeter</numerusform>
            <numerusform>Elektronenfluss: %n Elektronen pro Sekunde und Quadratzentimeter</numerusform>
        </translation>
    </message>
    <message>
        <source>The area of the image is 1 square centimetre</source>
        <extracomment>What a screen reader says for the label &quot;The area of the image is 1 cm^2&quot;.</extracomment>
        <translation>Das Bild zeigt eine Fläche von einem Quadratzentimeter</translation>
    </message>
    <message>
        <source>1 electron on the screen</source>
        <extracomment>The detection screen&apos;s tooltip and what a screen reader says of it.</extracomment>
        <translation>1 Elektron auf dem Schirm</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons on the screen</source>
        <extracomment>The detection screen&apos;s tooltip; %n is the number of electrons on it.</extracomment>
        <translation>
            <numerusform>%n Elektron auf dem Schirm</numerusform>
            <numerusform>%n Elektronen auf dem Schirm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV-Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupDescription</name>
    <message>
        <source>right beam blocked</source>
        <extracomment>The right beam is stopped, so only the left one reaches the screen.</extracomment>
        <translation>rechter Strahl blockiert</translation>
    </message>
    <message>
        <source>left beam blocked</source>
        <extracomment>The left beam is stopped, so only the right one reaches the screen.</extracomment>
        <translation>linker Strahl blockiert</translation>
    </message>
    <message>
        <source>which-way marked</source>
        <extracomment>A which-way detector marks which side of the biprism each electron passed.</extracomment>
        <translation>Weg markiert</translation>
    </message>
    <message numerus="yes">
        <source>%n fringes</source>
        <extracomment>The number of fringe periods across the screen, set by the biprism voltage.</extracomment>
        <translation>
            <numerusform>%n Streifen</numerusform>
            <numerusform>%n Streifen</numerusform>
        </translation>
    </message>
    <message>
        <source>coherence %1</source>
        <extracomment>The fringes&apos; modulation V set by the source&apos;s size: 1 fully coherent, 0 no fringes.</extracomment>
        <translation>Kohärenz %1</translation>
    </message>
    <message>
        <source>random arrivals</source>
        <extracomment>The electrons arrive at random times (a Poisson process), not a fixed count a tick.</extracomment>
        <translation>zufällige Ankunftszeiten</translation>
    </message>
    <message>
        <source>standard setup</source>
        <translation>Standardaufbau</translation>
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
        <translation>&lt;h3&gt;Experimente&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Versuchsaufbau …&lt;/b&gt; im Menü des Schirms öffnet ein kleines Fenster, in dem Sie einen Strahl blockieren, die Wege der Elektronen markieren, die Spannung am Biprisma oder die Größe der Quelle ändern oder die Elektronen zu zufälligen Zeiten eintreffen lassen. Eine Änderung gilt ab dem nächsten Elektron: Die Punkte, die schon da sind, bleiben bis zum Leeren, sodass ein Schirm zwei Aufbauten nacheinander zeigen kann. Das Profilfenster nennt dann die Aufbauten, von denen seine Elektronen stammen, und sein &lt;b&gt;Als Referenz festhalten&lt;/b&gt; hält das Histogramm, wie es gerade ist, als Umriss fest – über Leeren und Änderungen des Aufbaus hinweg –, damit Sie den nächsten Durchlauf damit vergleichen können. &lt;b&gt;Standardaufbau&lt;/b&gt; stellt alles zurück.&lt;/p&gt;&lt;h4&gt;Ein Strahl blockiert&lt;/h4&gt;&lt;p&gt;Wählen Sie &lt;i&gt;Nur linker Strahl&lt;/i&gt; oder &lt;i&gt;Nur rechter Strahl&lt;/i&gt; und starten Sie. Es kommen etwa halb so viele Elektronen an wie mit beiden Strahlen, und es gibt keine Streifen: Die Elektronen verteilen sich gleichmäßig über den Schirm. Die Blende hält jedes Elektron auf, das auf sie trifft, also die Hälfte; die übrigen sind nur auf einem Weg gekommen, und eine einzelne Welle hat nichts, womit sie interferieren könnte. (Das Programm idealisiert den einzelnen Strahl als gleichmäßig über den Schirm.) An einem dunklen Streifen bringen beide Strahlen zusammen das %1-Fache der mittleren Elektronenzahl, ein Strahl allein das %2-Fache.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Frage an die Klasse:&lt;/i&gt; Gibt das Öffnen des zweiten Weges dort, wo die dunklen Streifen liegen, mehr oder weniger Elektronen?&lt;/p&gt;&lt;h4&gt;Welcher Weg?&lt;/h4&gt;&lt;p&gt;Wählen Sie &lt;i&gt;Beide Strahlen, markiert durch einen Welcher-Weg-Detektor&lt;/i&gt;. Alle Elektronen kommen an, so viele wie mit beiden offenen Strahlen, aber die Streifen sind verschwunden. Jedes Elektron trägt jetzt eine Markierung der Seite, an der es vorbeigeflogen ist; die beiden Wege lassen sich also unterscheiden, und unterscheidbare Wege interferieren nicht: Die Elektronen der beiden Strahlen addieren sich einfach.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Frage an die Klasse:&lt;/i&gt; Nichts hält die Elektronen auf, und doch verschwinden die Streifen. Was hat sich geändert?&lt;/p&gt;&lt;h4&gt;Die Spannung am Biprisma&lt;/h4&gt;&lt;p&gt;Wählen Sie eine Spannung: Je höher sie ist, desto mehr Streifen gibt es und desto enger liegen sie beieinander. Das Feld des Drahtes lenkt jeden Strahl um einen Winkel ab, der mit der Spannung wächst; die beiden virtuellen Quellen, aus denen die Strahlen zu kommen scheinen, liegen deshalb weiter auseinander: Ihr Abstand d wächst proportional zur Spannung. Der Streifenabstand ist λ·L/d, von den Linsen auf den Schirm vergrößert; er wird also kleiner, wenn die Spannung steigt: Bei der Standardspannung gibt es %3 Streifen im Abstand von %4 mm, bei doppelter Spannung %5 Streifen im Abstand von %6 mm. Der Schirm bleibt immer in dem Bereich, in dem sich die beiden Strahlen überlagern.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Frage an die Klasse:&lt;/i&gt; Wenn wir die Spannung verdoppeln, wie weit liegen die Streifen dann auseinander?&lt;/p&gt;&lt;h4&gt;Kohärenz: die Größe der Quelle&lt;/h4&gt;&lt;p&gt;Wählen Sie eine Quellengröße. Eine Punktquelle erzeugt ein Muster, dessen dunkle Streifen schwarz sind (Kontrast 1,0); je größer die Quelle, desto blasser die Streifen, bis eine sehr große Quelle sie ganz verwäscht (0). Jeder Punkt der Quelle erzeugt sein eigenes Muster, ein wenig gegen das seiner Nachbarn verschoben; je weiter diese Muster gegeneinander verschoben sind, desto mehr füllen die hellen Streifen der einen die dunklen Streifen der anderen auf. Der Kontrast im Profilfenster misst das. (In einem echten Mikroskop nimmt das Verwaschen auch mit der Spannung zu; hier sind beide getrennt, sodass Sie eines nach dem anderen ändern können.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Frage an die Klasse:&lt;/i&gt; Wenn die Quelle so groß ist, dass die Streifen verschwunden sind: Kämen sie wieder, wenn wir auf mehr Elektronen warten?&lt;/p&gt;&lt;h4&gt;Zufällige Ankunftszeiten&lt;/h4&gt;&lt;p&gt;Wählen Sie unter Ankunftszeiten &lt;i&gt;zufällig&lt;/i&gt;, stellen Sie einen kleinen Fluss ein und starten Sie. Die Elektronen kommen nicht mehr im gleichmäßigen Takt: manchmal zwei kurz hintereinander, manchmal eine lange Pause. Jedes verlässt die Quelle für sich, zu einem Zeitpunkt, den nichts im Voraus festlegt: ein Poisson-Prozess. Jedes erscheint in seinem eigenen Moment auf dem Schirm; die Anzahl in einer Sekunde ist zufällig, im Mittel der Fluss. &lt;b&gt;1 Elektron&lt;/b&gt; schickt weiterhin genau eines.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Frage an die Klasse:&lt;/i&gt; Wenn die Elektronen einzeln zu zufälligen Zeiten kommen, wie können sich die Streifen trotzdem aufbauen?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>&amp;Both beams (standard)</source>
        <extracomment>The biprism&apos;s two beams, left and right of its wire, both reaching the screen.</extracomment>
        <translation>&amp;Beide Strahlen (Standard)</translation>
    </message>
    <message>
        <source>The two beams overlap on the screen and interfere</source>
        <translation>Die beiden Strahlen überlagern sich auf dem Schirm und interferieren</translation>
    </message>
    <message>
        <source>&amp;Left beam only (right beam blocked)</source>
        <extracomment>A blocker stops the beam right of the wire; the left one alone reaches the screen.</extracomment>
        <translation>Nur &amp;linker Strahl (rechter blockiert)</translation>
    </message>
    <message>
        <source>A blocker stops the right beam: half the electrons</source>
        <translation>Eine Blende hält den rechten Strahl auf: halb so viele Elektronen</translation>
    </message>
    <message>
        <source>&amp;Right beam only (left beam blocked)</source>
        <extracomment>A blocker stops the beam left of the wire; the right one alone reaches the screen.</extracomment>
        <translation>Nur &amp;rechter Strahl (linker blockiert)</translation>
    </message>
    <message>
        <source>A blocker stops the left beam: half the electrons</source>
        <translation>Eine Blende hält den linken Strahl auf: halb so viele Elektronen</translation>
    </message>
    <message>
        <source>Both beams, &amp;marked by a which-way detector</source>
        <extracomment>Both beams reach the screen, but a which-way detector marks which side of the wire each electron passed, so the beams no longer interfere.</extracomment>
        <translation>Beide Strahlen, &amp;markiert durch einen Welcher-Weg-Detektor</translation>
    </message>
    <message>
        <source>Each electron is marked with the side it passed: all of them arrive, no interference</source>
        <translation>Jedes Elektron wird mit der Seite markiert, an der es vorbeigeflogen ist: Alle kommen an, keine Interferenz</translation>
    </message>
    <message>
        <source>point source</source>
        <extracomment>The electron source&apos;s size, which sets how far the fringes are washed out.</extracomment>
        <translation>Punktquelle</translation>
    </message>
    <message>
        <source>small source</source>
        <translation>kleine Quelle</translation>
    </message>
    <message>
        <source>medium source</source>
        <translation>mittlere Quelle</translation>
    </message>
    <message>
        <source>large source</source>
        <translation>große Quelle</translation>
    </message>
    <message>
        <source>very large source</source>
        <translation>sehr große Quelle</translation>
    </message>
    <message numerus="yes">
        <source>×%1 — %n fringes, %2 mm apart</source>
        <extracomment>The biprism voltage relative to the standard one, the number of fringe periods across the screen it gives, and their spacing on the screen.</extracomment>
        <translation>
            <numerusform>×%1 – %n Streifen, Abstand %2 mm</numerusform>
            <numerusform>×%1 – %n Streifen, Abstand %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source> (standard)</source>
        <extracomment>Marks the choice of the standard experiment.</extracomment>
        <translation> (Standard)</translation>
    </message>
    <message>
        <source>%1 — visibility %2</source>
        <extracomment>A source size and the fringes&apos; visibility V it gives (1 for a point source, 0 for no fringes at all).</extracomment>
        <translation>%1 – Kontrast %2</translation>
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
        <translation>Aufbauserie</translation>
    </message>
    <message>
        <source>A picture of the screen at each of these &amp;electron counts:</source>
        <translation>Ein Bild des Schirms bei jeder dieser &amp;Elektronenzahlen:</translation>
    </message>
    <message>
        <source>Electron counts</source>
        <translation>Elektronenzahlen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the build-up series.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>The screen shows %1. A build-up series starts on a blank screen: clear it now?</source>
        <translation>Der Schirm zeigt %1. Eine Aufbauserie beginnt mit einem leeren Schirm: Jetzt leeren?</translation>
    </message>
    <message>
        <source>Clear and &amp;start</source>
        <translation>Leeren und &amp;starten</translation>
    </message>
    <message>
        <source>Rising from left to right, from %1 to %2, separated by commas, each written without thousands separators (3000, not 3,000). Start clears the screen as Clear does and runs at the current flux; the run stops at the last count.</source>
        <extracomment>%1 and %2 are the smallest and largest counts. Name the Clear button by its caption. A thousands separator (a comma, a point or a space) splits a count in two, so the example shows the separator your language writes.</extracomment>
        <translation>Von links nach rechts steigend, von %1 bis %2, durch Kommas getrennt und ohne Tausendertrennzeichen (3000, nicht 3.000). Start leert den Schirm wie „Leeren“ und lässt die Elektronen mit dem eingestellten Fluss laufen; nach der letzten Zahl hält der Strom an.</translation>
    </message>
</context>
<context>
    <name>TBuildUpView</name>
    <message>
        <source>Build-up series</source>
        <translation>Aufbauserie</translation>
    </message>
    <message>
        <source>Pictures of the screen at %1 electrons</source>
        <extracomment>What a screen reader says of the pictures; %1 lists the counts, &quot;10, 100, 3000&quot;.</extracomment>
        <translation>Bilder des Schirms bei %1 Elektronen</translation>
    </message>
</context>
<context>
    <name>TBuildUpWindow</name>
    <message>
        <source>Velmora — build-up series</source>
        <translation>Velmora — Aufbauserie</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Saves the pictures side by side as one PNG.</extracomment>
        <translation>&amp;Speichern …</translation>
    </message>
    <message>
        <source>Save for &amp;printing…</source>
        <extracomment>Saves them inverted (black dots on white), each with its readouts.</extracomment>
        <translation>Zum &amp;Drucken speichern …</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Detection screen</source>
        <extracomment>The black area where the electrons arrive, as a screen reader names it.</extracomment>
        <translation>Detektorschirm</translation>
    </message>
    <message>
        <source>The area of the image is 1 cm^2</source>
        <extracomment>The label above the detection screen, at its left; it must end before the time label.</extracomment>
        <translation>Das Bild zeigt eine Fläche von 1 cm²</translation>
    </message>
    <message>
        <source>Electron flux</source>
        <extracomment>The arrow button that raises and lowers the flux, as a screen reader names it.</extracomment>
        <translation>Elektronenfluss</translation>
    </message>
    <message>
        <source>Add 1 el.</source>
        <extracomment>A button 107 pixels wide: sends one electron. Shorten as &quot;el.&quot; does.</extracomment>
        <translation>1 Elektron</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).</extracomment>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A button 75 pixels wide: starts the stream of electrons.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A button 75 pixels wide: stops the stream of electrons.</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide: blanks the detection screen and sets the time to zero.</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Add one electron</source>
        <translation>Ein Elektron hinzufügen</translation>
    </message>
    <message>
        <source>Sends a single electron to the screen</source>
        <translation>Schickt ein einzelnes Elektron auf den Schirm</translation>
    </message>
    <message>
        <source>Step one second</source>
        <translation>Eine Sekunde weiter</translation>
    </message>
    <message>
        <source>Adds one simulated second of electrons at once</source>
        <translation>Fügt die Elektronen einer simulierten Sekunde auf einmal hinzu</translation>
    </message>
    <message>
        <source>Starts the stream of electrons</source>
        <translation>Startet den Elektronenstrom</translation>
    </message>
    <message>
        <source>Stops the stream of electrons</source>
        <translation>Hält den Elektronenstrom an</translation>
    </message>
    <message>
        <source>Blanks the screen and sets the time to zero</source>
        <translation>Leert den Schirm und setzt die Zeit auf null</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Nicht genügend Zeitgeber verfügbar</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <extracomment>The screen menu&apos;s submenu that lists the languages.</extracomment>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <extracomment>The first item of the Language submenu: the language of the computer&apos;s own settings.</extracomment>
        <translation>Sprache des &amp;Systems</translation>
    </message>
</context>
<context>
    <name>TPaperMenu</name>
    <message>
        <source>&amp;A4…</source>
        <extracomment>A paper size in a menu; the dots say a file dialog or the print dialog follows.</extracomment>
        <translation>&amp;A4 …</translation>
    </message>
    <message>
        <source>&amp;Letter…</source>
        <extracomment>The US paper size, 8.5 × 11 inches, in a menu.</extracomment>
        <translation>&amp;Letter …</translation>
    </message>
</context>
<context>
    <name>TProfilePlot</name>
    <message>
        <source>Intensity profile</source>
        <extracomment>The plot as a screen reader names it.</extracomment>
        <translation>Intensitätsprofil</translation>
    </message>
    <message>
        <source>X on the detection screen (mm)</source>
        <extracomment>The horizontal axis&apos;s title: the position across the detection screen in millimetres.</extracomment>
        <translation>X auf dem Detektorschirm (mm)</translation>
    </message>
    <message>
        <source>electrons per mm</source>
        <extracomment>The vertical axis&apos;s title: the bars&apos; heights, electrons per millimetre of the screen.</extracomment>
        <translation>Elektronen pro mm</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>The legend&apos;s name for the bars: the electrons counted (detector hits).</extracomment>
        <translation>Treffer</translation>
    </message>
</context>
<context>
    <name>TProfileWindow</name>
    <message>
        <source>Velmora — intensity profile</source>
        <extracomment>The profile window&apos;s title.</extracomment>
        <translation>Velmora — Intensitätsprofil</translation>
    </message>
    <message>
        <source>theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</source>
        <extracomment>The legend&apos;s name for the curve: N electrons on a screen W wide, x across it, the bright zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes. Translate &quot;theory&quot; only.</extracomment>
        <translation>Theorie (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</translation>
    </message>
    <message>
        <source>N = 1 electron, W = %1 mm</source>
        <extracomment>Under the legend: what N and W in the curve&apos;s formula stand for now.</extracomment>
        <translation>N = 1 Elektron, W = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>N = %n electrons, W = %1 mm</source>
        <extracomment>Under the legend, for N other than one; %n is N, %1 the screen&apos;s width W in mm.</extracomment>
        <translation>
            <numerusform>N = %n Elektron, W = %1 mm</numerusform>
            <numerusform>N = %n Elektronen, W = %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>Diagramm &amp;kopieren</translation>
    </message>
    <message>
        <source>Copies the plot to the clipboard as a picture</source>
        <translation>Kopiert das Diagramm als Bild in die Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Save plot…</source>
        <translation>Diagramm &amp;speichern …</translation>
    </message>
    <message>
        <source>Saves the plot as a PNG picture</source>
        <translation>Speichert das Diagramm als PNG-Bild</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>&amp;Daten speichern …</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts and the theory as a CSV table for a spreadsheet</source>
        <translation>Speichert die Anzahlen je Intervall und die Theorie als CSV-Tabelle für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>theory: each setup&apos;s pattern for its electrons, added</source>
        <extracomment>The legend of the expected curve of a screen whose electrons came from several setups: each setup&apos;s own pattern for the electrons it gave, added up.</extracomment>
        <translation>Theorie: Muster jedes Aufbaus für seine Elektronen, summiert</translation>
    </message>
    <message>
        <source>theory N/W: no fringes</source>
        <extracomment>The legend of the expected curve where the electrons spread evenly, without fringes.</extracomment>
        <translation>Theorie N/W: keine Streifen</translation>
    </message>
    <message>
        <source>no fringes (%1; none expected)</source>
        <extracomment>Said where the setup (a blocked beam, a which-way marker, a very large source) makes no fringes at all, so more electrons will not bring them. %1 is the electron count, &quot;5000 electrons&quot;.</extracomment>
        <translation>keine Streifen (%1; keine zu erwarten)</translation>
    </message>
    <message>
        <source>N = %1 electrons, W = %2 mm</source>
        <comment>several setups</comment>
        <extracomment>Under the legend: N is the sum of the electrons each setup gave, as &quot;498 + 502&quot;; %2 the screen&apos;s width W in mm.</extracomment>
        <translation>N = %1 Elektronen, W = %2 mm</translation>
    </message>
    <message>
        <source>Remove &amp;reference</source>
        <extracomment>The reference is a histogram kept as an outline, to compare a later run against.</extracomment>
        <translation>&amp;Referenz entfernen</translation>
    </message>
    <message>
        <source>Keep as &amp;reference</source>
        <translation>Als &amp;Referenz festhalten</translation>
    </message>
    <message>
        <source>Removes the outline of the kept histogram</source>
        <translation>Entfernt den Umriss des festgehaltenen Histogramms</translation>
    </message>
    <message>
        <source>Keeps the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against</source>
        <translation>Hält das Histogramm, wie es gerade ist, als Umriss fest – über Leeren und Änderungen des Aufbaus hinweg –, zum Vergleich mit dem nächsten Durchlauf</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run.</extracomment>
        <translation>Referenz: %1</translation>
    </message>
    <message>
        <source>no fringes (none expected)</source>
        <extracomment>The profile&apos;s headline, after the electron count, where the setup makes no fringes at all (a blocked beam, a which-way marker, a very large source).</extracomment>
        <translation>keine Streifen (keine zu erwarten)</translation>
    </message>
    <message>
        <source>no fringes detectable yet</source>
        <extracomment>The profile&apos;s headline, after the electron count, while the hits cannot yet be told from a screen without fringes.</extracomment>
        <translation>noch keine Streifen nachweisbar</translation>
    </message>
    <message>
        <source>period %1 mm</source>
        <extracomment>The fringe period measured from the hits, with its standard error: &quot;3.45 ± 0.02&quot;; mm is millimetres. The distance from one bright fringe to the next on the screen.</extracomment>
        <translation>Streifenperiode %1 mm</translation>
    </message>
    <message>
        <source>Save data for s&amp;tudents…</source>
        <extracomment>On the plot&apos;s menu: the saved table without the answers, for a worksheet.</extracomment>
        <translation>Daten für S&amp;chüler speichern …</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts alone, without the measured visibility and period, the theory or the setup, for a worksheet</source>
        <translation>Speichert nur die Anzahlen je Intervall, ohne gemessenen Kontrast, Streifenperiode, Theorie und Aufbau, für ein Arbeitsblatt</translation>
    </message>
    <message>
        <source>reference: %1, scaled to %2</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run, drawn for the electrons on the screen now: &quot;reference: 20000 electrons, scaled to 20 electrons&quot;.</extracomment>
        <translation>Referenz: %1, skaliert auf %2</translation>
    </message>
    <message>
        <source>Re&amp;veal the answers</source>
        <extracomment>A button of the profile while &quot;Predict first&quot; hides the theory and the measured numbers: shows them again, in every window.</extracomment>
        <translation>&amp;Lösungen zeigen</translation>
    </message>
</context>
<context>
    <name>TProjectorView</name>
    <message>
        <source>● Running</source>
        <extracomment>The projector view&apos;s running state, in large letters at the top right; keep the sign.</extracomment>
        <translation>● Läuft</translation>
    </message>
    <message>
        <source>■ Stopped</source>
        <translation>■ Angehalten</translation>
    </message>
    <message>
        <source>Velmora — projector view</source>
        <extracomment>The projector view&apos;s title, which the task bar shows.</extracomment>
        <translation>Velmora — Beameransicht</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Beameransicht</translation>
    </message>
</context>
<context>
    <name>TSetupPanel</name>
    <message>
        <source>Velmora — experiment setup</source>
        <translation>Velmora — Versuchsaufbau</translation>
    </message>
    <message>
        <source>Beams</source>
        <extracomment>Which of the biprism&apos;s two beams reach the detection screen.</extracomment>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>Biprism voltage</source>
        <extracomment>The voltage on the biprism&apos;s wire; a higher one bends the beams more.</extracomment>
        <translation>Spannung am Biprisma</translation>
    </message>
    <message>
        <source>A higher voltage gives more fringes, closer together</source>
        <translation>Eine höhere Spannung ergibt mehr Streifen, die enger beieinanderliegen</translation>
    </message>
    <message>
        <source>Biprism &amp;voltage:</source>
        <extracomment>The form&apos;s label before the voltage&apos;s choices.</extracomment>
        <translation>S&amp;pannung am Biprisma:</translation>
    </message>
    <message>
        <source>Coherence, by the source&apos;s size</source>
        <extracomment>How coherent the electrons are, set by the source&apos;s size.</extracomment>
        <translation>Kohärenz, über die Größe der Quelle</translation>
    </message>
    <message>
        <source>A larger source washes the fringes out</source>
        <translation>Eine größere Quelle verwäscht die Streifen</translation>
    </message>
    <message>
        <source>&amp;Coherence:</source>
        <translation>&amp;Kohärenz:</translation>
    </message>
    <message>
        <source>regular: the flux&apos;s count every tick (standard)</source>
        <extracomment>Arrivals at a steady beat: each timer tick brings the count the flux gives.</extracomment>
        <translation>gleichmäßig: je Takt die Anzahl laut Fluss (Standard)</translation>
    </message>
    <message>
        <source>random: a Poisson process at the flux</source>
        <extracomment>Arrivals at random times, a Poisson process at the set flux.</extracomment>
        <translation>zufällig: ein Poisson-Prozess mit dem eingestellten Fluss</translation>
    </message>
    <message>
        <source>Arrival times</source>
        <extracomment>When the electrons arrive at the screen: at a steady beat or at random.</extracomment>
        <translation>Ankunftszeiten</translation>
    </message>
    <message>
        <source>Random times show the electrons&apos; arrivals as chance</source>
        <translation>Zufällige Zeiten zeigen, dass die Elektronen zufällig eintreffen</translation>
    </message>
    <message>
        <source>&amp;Arrival times:</source>
        <translation>&amp;Ankunftszeiten:</translation>
    </message>
    <message>
        <source>&amp;Standard setup</source>
        <extracomment>Puts every choice back to the standard experiment.</extracomment>
        <translation>&amp;Standardaufbau</translation>
    </message>
    <message>
        <source>Both beams, the standard voltage and source, regular arrivals</source>
        <translation>Beide Strahlen, Standardspannung und -quelle, gleichmäßige Ankunftszeiten</translation>
    </message>
</context>
<context>
    <name>TVolumeMenu</name>
    <message>
        <source>Sou&amp;nd (no audio device)</source>
        <extracomment>Menu item, checked while each electron is heard as a click.</extracomment>
        <translation>T&amp;on (kein Audiogerät)</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>T&amp;on</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <extracomment>The screen menu&apos;s submenu with the loudness of the clicks.</extracomment>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <extracomment>Items of the Volume submenu, from the softest to the loudest.</extracomment>
        <translation>&amp;Leise</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>La&amp;ut</translation>
    </message>
</context>
<context>
    <name>TeacherActions</name>
    <message>
        <source>&amp;Copy picture</source>
        <extracomment>Menu item: copies the picture of the detection screen to the clipboard.</extracomment>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>Bild &amp;speichern …</translation>
    </message>
    <message>
        <source>Save picture for &amp;printing…</source>
        <extracomment>Menu item: saves the picture inverted (black dots on white) with a caption.</extracomment>
        <translation>Bild zum &amp;Drucken speichern …</translation>
    </message>
    <message>
        <source>&amp;Intensity profile</source>
        <extracomment>Menu item: opens the window with the histogram of the hits across the screen.</extracomment>
        <translation>&amp;Intensitätsprofil</translation>
    </message>
    <message>
        <source>&amp;Build-up series…</source>
        <extracomment>Menu item: pictures of one screen at growing electron counts.</extracomment>
        <translation>&amp;Aufbauserie …</translation>
    </message>
    <message>
        <source>Projector &amp;view</source>
        <extracomment>Menu item: the detection screen full screen, for a projector.</extracomment>
        <translation>&amp;Beameransicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Velmora</translation>
    </message>
    <message>
        <source>&amp;Experiment setup…</source>
        <extracomment>Menu item: opens the panel that chooses the beams, the biprism voltage, the source&apos;s coherence and the arrival times.</extracomment>
        <translation>&amp;Versuchsaufbau …</translation>
    </message>
    <message>
        <source>Picture &amp;type</source>
        <extracomment>Submenu, and the build-up series dialog&apos;s choice: whether the pictures show the dots as the screen does, or the exposure, each pixel as bright as the electrons that hit it.</extracomment>
        <translation>Bild&amp;typ</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <extracomment>A picture&apos;s look: a white dot for each electron, as the screen shows them.</extracomment>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <source>E&amp;xposure</source>
        <extracomment>A picture&apos;s look: each pixel as bright as the electrons that hit it, as on a film.</extracomment>
        <translation>&amp;Belichtung</translation>
    </message>
    <message>
        <source>Predict &amp;first</source>
        <extracomment>Menu item, a switch: hides the theory curve, the measured numbers and the teacher&apos;s notes so that the students predict the pattern before they see the answers.</extracomment>
        <translation>&amp;Zuerst vorhersagen</translation>
    </message>
    <message>
        <source>Reveal the ans&amp;wers</source>
        <extracomment>Menu item: shows again everything &quot;Predict first&quot; hides, in every window.</extracomment>
        <translation>L&amp;ösungen zeigen</translation>
    </message>
</context>
<context>
    <name>TeacherNotes</name>
    <message>
        <source>&lt;h3&gt;Notes for the teacher&lt;/h3&gt;&lt;p&gt;The answers to the questions &lt;i&gt;For the class&lt;/i&gt; on the Help page, with the numbers behind them. The Help page itself gives no answers, so it can be shown or handed out to the students as it is.&lt;/p&gt;&lt;h4&gt;The numbers of the standard experiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe periods across its %12 mm.&lt;/li&gt;&lt;li&gt;Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average number of electrons; one beam alone gives %16 times the average everywhere.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Fewer. With one beam a dark stripe gets %16 times the average, with both beams only %15 times, while a bright stripe gets %14 times. Opening the second path takes electrons away from the dark stripes and brings them to the bright ones; over the whole screen twice as many arrive. It is the two waves that add, not the two beams&apos; counts: the chance of a hit follows the square of their sum.&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;The paths can now be told apart. Nothing stops or slows the electrons, but each one carries a record of the side it passed, and paths that can be told apart do not interfere, whether or not anyone reads the record. The two beams&apos; counts then simply add: %16 + %16 times the average everywhere, all the electrons and no fringes.&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing is %21 mm, %22 periods.&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;No. The source sets the visibility, not the number of electrons: every electron lands by the same washed-out pattern. More electrons only measure the visibility more precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it ten times smaller. Where the source washes the fringes out altogether, the profile says that none are expected.&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Where an electron lands depends only on its own wave, not on when it comes or on the others: there is only one in the apparatus at a time, so each interferes only with itself. Regular or random, the same pattern builds up. At random times the number in one second follows a Poisson distribution, on average the flux and spread by about its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between electrons last 1 s on average.&lt;/p&gt;</source>
        <extracomment>The help&apos;s page for the teacher, in HTML: the answers to the questions &quot;For the class&quot; of the help&apos;s sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the screen in mm, %11 the number of fringes, %12 the screen&apos;s width in mm, %13 the visibility, %14 and %15 a bright and a dark stripe&apos;s share of the average, %16 one beam&apos;s share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage, %21 and %22 the spacing and fringes at half the voltage.</extracomment>
        <translation>&lt;h3&gt;Hinweise für die Lehrkraft&lt;/h3&gt;&lt;p&gt;Die Antworten auf die Fragen an die Klasse auf der Seite „Hilfe“, mit den Zahlen dahinter. Die Seite „Hilfe“ selbst gibt keine Antworten; sie kann den Schülerinnen und Schülern so gezeigt oder ausgeteilt werden.&lt;/p&gt;&lt;h4&gt;Die Zahlen des Standardaufbaus&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Elektronen mit %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Quelle bis Biprisma %4 mm, jeder Strahl um %5 µrad abgelenkt, virtuelle Quellen im Abstand d = %6 µm, L = %7 mm; λ·L/d = %8 µm, %9-fach vergrößert: %10 mm auf dem Schirm, %11 Streifenperioden über seine %12 mm.&lt;/li&gt;&lt;li&gt;Kontrast %13: Ein heller Streifen erhält das %14-Fache, ein dunkler das %15-Fache der mittleren Elektronenzahl; ein Strahl allein gibt überall das %16-Fache.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Ein Strahl blockiert&lt;/h4&gt;&lt;p&gt;Weniger. Mit einem Strahl erhält ein dunkler Streifen das %16-Fache des Mittels, mit beiden Strahlen nur das %15-Fache, ein heller Streifen dagegen das %14-Fache. Das Öffnen des zweiten Weges nimmt den dunklen Streifen Elektronen weg und bringt sie zu den hellen; über den ganzen Schirm kommen doppelt so viele an. Es addieren sich die beiden Wellen, nicht die Anzahlen der beiden Strahlen: Die Trefferwahrscheinlichkeit folgt dem Quadrat ihrer Summe.&lt;/p&gt;&lt;h4&gt;Welcher Weg?&lt;/h4&gt;&lt;p&gt;Die Wege lassen sich jetzt unterscheiden. Nichts hält die Elektronen auf oder bremst sie, aber jedes trägt eine Aufzeichnung der Seite, an der es vorbeigeflogen ist, und unterscheidbare Wege interferieren nicht, ob jemand die Aufzeichnung liest oder nicht. Die Anzahlen der beiden Strahlen addieren sich dann einfach: je Strahl das %16-Fache des Mittels, zusammen überall das Mittel – alle Elektronen und keine Streifen.&lt;/p&gt;&lt;h4&gt;Die Spannung am Biprisma&lt;/h4&gt;&lt;p&gt;Halb so weit. Bei doppelter Spannung wird jeder Strahl um %17 µrad abgelenkt, die virtuellen Quellen liegen %18 µm auseinander, und der Abstand λ·L/d halbiert sich: %19 mm auf dem Schirm statt %10 mm, %20 Streifenperioden statt %11. Bei halber Spannung beträgt der Abstand %21 mm, %22 Perioden.&lt;/p&gt;&lt;h4&gt;Kohärenz: die Größe der Quelle&lt;/h4&gt;&lt;p&gt;Nein. Die Quelle bestimmt den Kontrast, nicht die Zahl der Elektronen: Jedes Elektron trifft nach demselben verwaschenen Muster auf. Mehr Elektronen messen den Kontrast nur genauer; sein Fehler sinkt mit 1/√N, hundertmal so viele Elektronen machen ihn also zehnmal kleiner. Wo die Quelle die Streifen ganz verwäscht, meldet das Profil, dass keine zu erwarten sind.&lt;/p&gt;&lt;h4&gt;Zufällige Ankunftszeiten&lt;/h4&gt;&lt;p&gt;Wo ein Elektron auftrifft, hängt nur von seiner eigenen Welle ab, nicht davon, wann es kommt, und nicht von den anderen: Es ist immer nur eines in der Apparatur, also interferiert jedes nur mit sich selbst. Gleichmäßig oder zufällig, es baut sich dasselbe Muster auf. Bei zufälligen Zeiten folgt die Anzahl in einer Sekunde einer Poisson-Verteilung, im Mittel der Fluss, gestreut um etwa seine Quadratwurzel (bei einem Fluss von 100 etwa 100 ± 10); bei einem Fluss von 1 dauern die Pausen zwischen den Elektronen im Mittel 1 s.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>the pages could not be made</source>
        <translation>die Seiten konnten nicht erstellt werden</translation>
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
        <translation>Das PDF konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <extracomment>An error box&apos;s text: %1 is the reason printing failed.</extracomment>
        <translation>Drucken fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <extracomment>Menu item and button: a submenu of paper sizes follows.</extracomment>
        <translation>Als PD&amp;F speichern</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <extracomment>Menu item and button: prints through the system&apos;s print dialog.</extracomment>
        <translation>D&amp;rucken …</translation>
    </message>
</context>
</TS>
