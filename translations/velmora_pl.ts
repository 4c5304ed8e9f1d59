<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Electron biprism simulation: interference fringes from single electron hits.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Velmora developers&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;the GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (built with Qt %4)&lt;/p&gt;</source>
        <extracomment>The About box&apos;s text, in HTML. %1 is the program&apos;s name, %2 its version, %3 and %4 Qt&apos;s versions. The licence&apos;s name and the link stay as they are.</extracomment>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Symulacja bipryzmatu elektronowego: prążki interferencyjne z trafień pojedynczych elektronów.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Twórcy programu Velmora&lt;/p&gt;&lt;p&gt;Licencja: GPL-3.0-or-later. %1 jest wolnym oprogramowaniem: możesz go rozpowszechniać i/lub modyfikować na warunkach Powszechnej Licencji Publicznej GNU (GNU General Public License) opublikowanej przez Free Software Foundation, w wersji 3 tej licencji lub (według twojego wyboru) dowolnej późniejszej. Program jest rozpowszechniany BEZ JAKIEJKOLWIEK GWARANCJI. Zobacz &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (zbudowano z Qt %4)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>O programie %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Flux up</source>
        <extracomment>The upper and lower halves of the flux&apos;s arrow button, as a screen reader names them.</extracomment>
        <translation>Zwiększ strumień</translation>
    </message>
    <message>
        <source>Flux down</source>
        <translation>Zmniejsz strumień</translation>
    </message>
    <message>
        <source>Raises the electron flux one step</source>
        <translation>Zwiększa strumień elektronów o jeden stopień</translation>
    </message>
    <message>
        <source>Lowers the electron flux one step</source>
        <translation>Zmniejsza strumień elektronów o jeden stopień</translation>
    </message>
    <message>
        <source>Pattern</source>
        <extracomment>What a screen reader calls the description of the dots&apos; pattern on the detection screen.</extracomment>
        <translation>Obraz</translation>
    </message>
</context>
<context>
    <name>BuildUpSeries</name>
    <message>
        <source>Enter the electron counts, for example 10, 100, 3000.</source>
        <translation>Wpisz liczby elektronów, na przykład 10, 100, 3000.</translation>
    </message>
    <message>
        <source>A series has at most %1 counts; these are %2.</source>
        <translation>Seria może zawierać najwyżej tyle liczb: %1; tu jest ich %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of electrons.</source>
        <translation>„%1” nie jest całkowitą liczbą elektronów.</translation>
    </message>
    <message>
        <source>Each count must be from %1 to %2; %3 is not.</source>
        <translation>Każda liczba musi wynosić od %1 do %2; %3 nie spełnia tego warunku.</translation>
    </message>
    <message>
        <source>The counts must rise from left to right, but %1 follows %2.</source>
        <translation>Liczby muszą rosnąć od lewej do prawej, a po %2 następuje %1.</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>The caption under each picture of a series: N, the number of electrons on it, is %1.</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>Save build-up series</source>
        <translation>Zapisz serię narastania obrazu</translation>
    </message>
    <message>
        <source>Save build-up series for printing</source>
        <translation>Zapisz serię narastania obrazu do druku</translation>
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
        <translation>Obraz %1 z %2, %3 z %4 elektronów, zostało około %5</translation>
    </message>
</context>
<context>
    <name>HandlerErrors</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no message of its own.</extracomment>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <extracomment>The help window&apos;s title.</extracomment>
        <translation>Pomoc programu Velmora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What you see&lt;/h3&gt;&lt;p&gt;The black area is the detection screen of the experiment. It stands for 1 cm² of a real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is one electron that hit the screen.&lt;/p&gt;&lt;h3&gt;The biprism&lt;/h3&gt;&lt;p&gt;The biprism is a thin positively charged wire between two earthed plates. The electron&apos;s wave passes on both sides of the wire, and the wire&apos;s field bends the two parts towards each other, so that they overlap on the screen.&lt;/p&gt;&lt;h3&gt;The pattern&lt;/h3&gt;&lt;p&gt;Each electron goes through the biprism as a wave along two paths at once. Behind it the two waves overlap: where they add up, electrons arrive often; where they cancel, rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) across the screen, one every %4 mm. Counting the half stripes at the two edges, there are %5 bright stripes and %3 dark ones.&lt;/p&gt;&lt;p&gt;The fringes&apos; visibility is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. A bright stripe gets %8 times, a dark stripe %9 times the average number of electrons, so bright stripes are %10 times as bright as dark ones. The dark stripes are not black because the source of the electrons is not a point: waves from different points of it make patterns that are a little shifted, and together they wash the dark stripes partly out (partial coherence). So the source&apos;s coherence sets the visibility: the smaller the source, the closer the visibility comes to 1.&lt;/p&gt;&lt;p&gt;Where a single electron lands is random: one dot tells you nothing about the pattern. Only many random hits, each more likely where the wave is strong, build up the fringes. With ten electrons you see no pattern, with a few thousand the stripes are clear.&lt;/p&gt;&lt;p&gt;There is never more than one electron in the apparatus at a time. Even at %11 electrons per second they are on average %12 µs apart, and each one spends only a few nanoseconds on its way through the microscope. So each dot is one electron on its own, arriving at one place at random, and yet the pattern builds up.&lt;/p&gt;</source>
        <extracomment>The help&apos;s first sections, in HTML. %1 … %12 are numbers the program fills in.</extracomment>
        <translation>&lt;h3&gt;Co widać&lt;/h3&gt;&lt;p&gt;Czarne pole to ekran detektora w doświadczeniu. Odpowiada 1 cm² prawdziwego ekranu za bipryzmatem elektronowym: ma %1 mm szerokości i %2 mm wysokości. Każda biała kropka to jeden elektron, który trafił w ekran.&lt;/p&gt;&lt;h3&gt;Bipryzmat&lt;/h3&gt;&lt;p&gt;Bipryzmat to cienki, dodatnio naładowany drut między dwiema uziemionymi płytkami. Fala elektronu przechodzi po obu stronach drutu, a pole elektryczne drutu odchyla obie części ku sobie, tak że nakładają się na ekranie.&lt;/p&gt;&lt;h3&gt;Obraz interferencyjny&lt;/h3&gt;&lt;p&gt;Każdy elektron przechodzi przez bipryzmat jako fala, dwiema drogami naraz. Za bipryzmatem obie fale się nakładają: tam, gdzie się wzmacniają, elektrony docierają często, a tam, gdzie się wygaszają – rzadko. Ta interferencja dwuwiązkowa tworzy na ekranie jasne i ciemne prążki; liczba okresów prążków na ekranie: %3, jeden okres co %4 mm. Jeśli policzyć połówki prążków przy obu brzegach, liczba jasnych prążków wynosi %5, a ciemnych %3.&lt;/p&gt;&lt;p&gt;Kontrast prążków wynosi %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. Jasny prążek otrzymuje %8 razy, a ciemny %9 razy tyle elektronów, ile wynosi średnia, więc jasne prążki są %10 razy jaśniejsze od ciemnych. Ciemne prążki nie są czarne, ponieważ źródło elektronów nie jest punktem: fale z różnych punktów źródła dają obrazy nieco przesunięte względem siebie, które razem częściowo wypełniają ciemne prążki (częściowa koherencja). Kontrast wyznacza więc koherencja źródła: im mniejsze źródło, tym bliższy jest on 1.&lt;/p&gt;&lt;p&gt;Miejsce, w które trafi pojedynczy elektron, jest przypadkowe: jedna kropka nic nie mówi o obrazie. Dopiero wiele przypadkowych trafień, z których każde jest bardziej prawdopodobne tam, gdzie fala jest silna, tworzy prążki. Przy dziesięciu elektronach nie widać żadnego obrazu, przy kilku tysiącach prążki są wyraźne.&lt;/p&gt;&lt;p&gt;W aparaturze nigdy nie ma więcej niż jednego elektronu naraz. Nawet przy %11 elektronów na sekundę dzieli je średnio %12 µs, a każdy z nich przelatuje przez mikroskop w ciągu zaledwie kilku nanosekund. Każda kropka to więc jeden elektron, który sam, niezależnie od innych, trafia w przypadkowe miejsce – a mimo to obraz się tworzy.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The electrons&apos; wavelength&lt;/h3&gt;&lt;p&gt;The program stands for electrons accelerated through %1 kV, as in the classic experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p follows from relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, with m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) would give %4 pm.)&lt;/p&gt;&lt;p&gt;The source lies %5 mm in front of the biprism, whose field deflects each beam by %6 µrad towards the other. So the beams seem to come from two virtual sources d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and the microscope&apos;s lenses magnify them %11 times onto the screen: %10 µm · %11 = %12 mm, the spacing of the %13 fringes you see.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the wavelength, in HTML. %1 is the energy in keV (the voltage in kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without relativity, %5 the source&apos;s distance to the biprism in mm, %6 the deflection in µrad, %7 the virtual sources&apos; separation d in µm, %8 the distance from the biprism to the plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm, %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes. &quot;de Broglie&quot; is the physicist&apos;s name.</extracomment>
        <translation>&lt;h3&gt;Długość fali elektronów&lt;/h3&gt;&lt;p&gt;Program przedstawia elektrony przyspieszone napięciem %1 kV, jak w klasycznych doświadczeniach: każdy ma energię kinetyczną E = %1 keV. Przy tej prędkości ich pęd p wynika z teorii względności: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, przy m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Ich długość fali de Broglie’a wynosi λ = h/p = h·c/(p·c) = %3 pm, przy h·c = 1240 keV·pm. (Bez teorii względności wzór λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) dałby %4 pm.)&lt;/p&gt;&lt;p&gt;Źródło leży %5 mm przed bipryzmatem, którego pole odchyla każdą wiązkę o %6 µrad ku drugiej. Wiązki zdają się więc wychodzić z dwóch źródeł pozornych odległych o d = 2 · %5 mm · %6 µrad = %7 µm. Wiązki nakładają się %8 mm za bipryzmatem, w odległości L = %9 mm od źródeł pozornych. Tam odstęp prążków wynosi λ·L/d = %10 µm, a soczewki mikroskopu powiększają go %11 razy na ekran: %10 µm · %11 = %12 mm, odstęp %13 prążków, które widzisz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <extracomment>A toggle button of the help window: shows the page with the answers to the questions for the class instead of the help.</extracomment>
        <translation>Uwagi dla nauczyciela</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dots and exposure&lt;/h3&gt;&lt;p&gt;On the screen each electron is a white dot. From some 70000 electrons on, the dots cover the bright stripes completely and they look plain white. &lt;b&gt;Exposure&lt;/b&gt; shows the same electrons as a film or a counting detector records them: each pixel is the brighter, the more electrons hit it, and the brightest pixel is white. The brightness follows the square root of the count, so the stripes keep their shape at any number of electrons, and the grain of chance stays visible. Choose it under &lt;b&gt;Picture type&lt;/b&gt; in the screen&apos;s menu for copying and saving a picture, in the &lt;b&gt;Build-up series&lt;/b&gt; dialog, and with &lt;b&gt;E&lt;/b&gt; in the projector view.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the exposure, in HTML. Name the menu items and the button by their translated captions, in &lt;b&gt;&lt;/b&gt;; E is the key&apos;s letter, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Kropki i naświetlenie&lt;/h3&gt;&lt;p&gt;Na ekranie każdy elektron jest białą kropką. Od mniej więcej 70000 elektronów kropki całkiem zakrywają jasne prążki i wyglądają one na jednolicie białe. &lt;b&gt;Naświetlenie&lt;/b&gt; pokazuje te same elektrony tak, jak rejestruje je klisza albo detektor zliczający: każdy piksel jest tym jaśniejszy, im więcej elektronów w niego trafiło, a najjaśniejszy piksel jest biały. Jasność rośnie jak pierwiastek kwadratowy z liczby trafień, więc prążki zachowują swój kształt przy dowolnej liczbie elektronów, a ziarno przypadku pozostaje widoczne. Wybierasz je w podmenu &lt;b&gt;Typ obrazu&lt;/b&gt; w menu ekranu do kopiowania i zapisywania obrazu, w oknie &lt;b&gt;Narastanie obrazu&lt;/b&gt; oraz klawiszem &lt;b&gt;E&lt;/b&gt; w widoku na rzutnik.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; starts a steady stream of electrons; &lt;b&gt;Stop&lt;/b&gt; stops it. The electrons come at regular times: a simplification, since a real source sends them at random moments (see &lt;i&gt;Random arrival times&lt;/i&gt; below).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add 1 el.&lt;/b&gt; sends a single electron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; sends one second&apos;s worth of electrons at once; the time moves on by one second.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear&lt;/b&gt; wipes the screen and sets the time back to 0; a running stream goes on.&lt;/li&gt;&lt;li&gt;The small &lt;b&gt;arrow button&lt;/b&gt; beside &lt;i&gt;Electron flux&lt;/i&gt; raises (upper half) or lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to %2. With one beam blocked only about half of them reach the screen. Hold it down to change the flux quickly.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Time&lt;/i&gt; shows the simulated seconds since the last Clear.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the buttons &lt;b&gt;Run&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Add 1 el.&lt;/b&gt; and &lt;b&gt;Step&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move the focus along all controls, the arrow button included, which Tab skips. On the arrow button, &lt;b&gt;Up&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; raises the flux and &lt;b&gt;Down&lt;/b&gt; lowers it.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menu key&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; or a right click on the screen opens the menu with all of these, saving a picture for printing and About.&lt;/li&gt;&lt;li&gt;In the projector view: &lt;b&gt;Space&lt;/b&gt; runs or stops, &lt;b&gt;S&lt;/b&gt; steps, &lt;b&gt;A&lt;/b&gt; adds one electron, &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; change the flux, &lt;b&gt;Delete&lt;/b&gt; clears, &lt;b&gt;F1&lt;/b&gt; shows this help, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;F11&lt;/b&gt; leaves it.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The intensity profile&lt;/h3&gt;&lt;p&gt;The profile window counts the electrons in narrow strips across the screen and draws the counts as bars: where the bars are high, many electrons arrived. A bar&apos;s height is its count per millimetre of the screen, so the narrower strips at the two edges stand as high as the others; below the bars is the position on the screen in mm. The curve is what the theory expects for the same number of electrons. The more electrons, the closer the bars come to the curve. Its buttons copy the plot, save it as a picture, and save the counts as a table for a spreadsheet.&lt;/p&gt;&lt;p&gt;The window gives the visibility measured from the hits only when the stripes are clearly more than chance: with only a few electrons, chance alone can make stripes that are not there, so the window shows a number only where noise alone would do so less than once in 100000 times. Until then it says that no fringes are detectable yet. The number comes with a range, for example 0.79 ± 0.02: among the screens that show a number, in about two of three the true visibility lies within it. Near 1 the range is lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.&lt;/p&gt;&lt;p&gt;The window also measures the fringe period, the distance from one bright stripe to the next, for example period %4 ± %7 mm, once noise alone would show a period less than once in 1000 times. The ± is one standard error: in about two of three measurements the true period lies between %5 and %6 mm. This is what you measure to find the wavelength: the period divided by the lenses&apos; magnification is λ·L/d.&lt;/p&gt;&lt;h3&gt;The build-up series&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Build-up series&lt;/b&gt; in the screen&apos;s menu takes pictures of one screen as it fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in the famous pictures of this experiment. &lt;b&gt;Start&lt;/b&gt; clears the screen and runs at the flux you set; each picture is taken the moment the screen holds exactly that many electrons, and the stream stops after the last. The pictures then stand side by side in a window, from where you can save them as one picture, or for printing. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt; or a maximise during a series ends it: the pictures taken so far still open side by side.&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the controls, the keys and the tools, in HTML. Name the buttons and menu items by their translated captions, in &lt;b&gt;&lt;/b&gt;. %1 and %2 are the flux&apos;s range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus and plus its error %7. S and A are the keys&apos; letters, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Przyciski&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Start&lt;/b&gt; uruchamia równomierny napływ elektronów; &lt;b&gt;Stop&lt;/b&gt; go zatrzymuje. Elektrony przychodzą w regularnych odstępach czasu: to uproszczenie, bo prawdziwe źródło wysyła je w losowych chwilach (zob. &lt;i&gt;Losowe czasy przybycia&lt;/i&gt; niżej).&lt;/li&gt;&lt;li&gt;&lt;b&gt;1 elektron&lt;/b&gt; wysyła pojedynczy elektron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Krok&lt;/b&gt; wysyła naraz elektrony z jednej sekundy; czas przesuwa się o jedną sekundę.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Czyść&lt;/b&gt; czyści ekran i cofa czas do 0; trwający napływ elektronów nie ustaje.&lt;/li&gt;&lt;li&gt;Mały &lt;b&gt;przycisk ze strzałkami&lt;/b&gt; obok napisu &lt;i&gt;Strumień&lt;/i&gt; zwiększa (górna połowa) lub zmniejsza (dolna połowa) strumień, czyli liczbę elektronów docierających w ciągu sekundy do 1 cm², w zakresie od %1 do %2. Gdy jedna wiązka jest zablokowana, do ekranu dociera tylko mniej więcej połowa z nich. Przytrzymaj go, aby szybko zmienić strumień.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Czas&lt;/i&gt; pokazuje symulowane sekundy od ostatniego czyszczenia ekranu.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Klawisze&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; i &lt;b&gt;Shift+Tab&lt;/b&gt; przechodzą między przyciskami &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;Czyść&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;1 elektron&lt;/b&gt; i &lt;b&gt;Krok&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; lub &lt;b&gt;spacja&lt;/b&gt; naciska przycisk, który ma fokus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Klawisze strzałek&lt;/b&gt; przenoszą fokus po wszystkich elementach sterujących, także po przycisku ze strzałkami, który Tab pomija. Na tym przycisku &lt;b&gt;strzałka w górę&lt;/b&gt; lub &lt;b&gt;spacja&lt;/b&gt; zwiększa strumień, a &lt;b&gt;strzałka w dół&lt;/b&gt; go zmniejsza.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Klawisz menu&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; lub kliknięcie prawym przyciskiem myszy na ekranie otwiera menu ze wszystkimi tymi poleceniami, a także z poleceniami „Zapisz obraz do druku” i „O programie”.&lt;/li&gt;&lt;li&gt;W widoku na rzutnik: &lt;b&gt;Spacja&lt;/b&gt; uruchamia lub zatrzymuje, &lt;b&gt;S&lt;/b&gt; wykonuje krok, &lt;b&gt;A&lt;/b&gt; dodaje jeden elektron, &lt;b&gt;Strzałka w górę&lt;/b&gt; i &lt;b&gt;Strzałka w dół&lt;/b&gt; zmieniają strumień, &lt;b&gt;Delete&lt;/b&gt; czyści, &lt;b&gt;F1&lt;/b&gt; pokazuje tę pomoc, &lt;b&gt;Esc&lt;/b&gt; lub &lt;b&gt;F11&lt;/b&gt; zamyka widok.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Profil natężenia&lt;/h3&gt;&lt;p&gt;Okno profilu zlicza elektrony w wąskich paskach w poprzek ekranu i rysuje ich liczby jako słupki: tam, gdzie słupki są wysokie, dotarło wiele elektronów. Wysokość słupka to liczba elektronów na milimetr ekranu, dzięki czemu węższe paski przy obu brzegach są tak samo wysokie jak pozostałe; pod słupkami podane jest położenie na ekranie w mm. Krzywa pokazuje, czego teoria oczekuje dla tej samej liczby elektronów. Im więcej elektronów, tym bliżej krzywej są słupki. Przyciski okna kopiują wykres, zapisują go jako obraz i zapisują liczby elektronów jako tabelę do arkusza kalkulacyjnego.&lt;/p&gt;&lt;p&gt;Okno podaje kontrast zmierzony z trafień dopiero wtedy, gdy prążki są wyraźnie czymś więcej niż przypadkiem: przy niewielu elektronach sam przypadek może dać prążki, których nie ma, a liczba pojawia się tylko tam, gdzie sam szum pokazałby ją rzadziej niż raz na 100000. Do tego czasu okno informuje, że prążków jeszcze nie wykryto. Liczba jest podana z przedziałem, na przykład 0,79 ± 0,02: spośród ekranów, które pokazują liczbę, mniej więcej w dwóch na trzy prawdziwy kontrast mieści się w nim. Blisko 1 przedział jest niesymetryczny, na przykład 0,93 +0,07 −0,20, bo kontrast nie może przekroczyć 1.&lt;/p&gt;&lt;p&gt;Okno mierzy też okres prążków, odległość od jednego jasnego prążka do następnego, na przykład okres %4 ± %7 mm, gdy sam szum pokazałby go rzadziej niż raz na 1000. ± to jedna niepewność standardowa: mniej więcej w dwóch na trzy pomiary prawdziwy okres leży między %5 a %6 mm. To właśnie mierzy się, aby wyznaczyć długość fali: okres podzielony przez powiększenie soczewek to λ·L/d.&lt;/p&gt;&lt;h3&gt;Narastanie obrazu&lt;/h3&gt;&lt;p&gt;Polecenie &lt;b&gt;Narastanie obrazu&lt;/b&gt; w menu ekranu robi zdjęcia jednego ekranu w miarę jego zapełniania, przy wybranych przez ciebie, rosnących liczbach elektronów: domyślnie 10, 100, 3000, 20000 i 70000, jak na słynnych zdjęciach z tego doświadczenia. &lt;b&gt;Start&lt;/b&gt; czyści ekran i wysyła elektrony z ustawionym strumieniem; każde zdjęcie powstaje dokładnie w chwili, gdy na ekranie jest tyle elektronów, a po ostatnim napływ się zatrzymuje. Zdjęcia pojawiają się potem obok siebie w oknie, z którego można je zapisać jako jeden obraz albo do druku. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Czyść&lt;/b&gt; lub maksymalizacja okna w trakcie serii kończą ją: dotychczas zrobione zdjęcia i tak otwierają się obok siebie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the projector view, &lt;b&gt;P&lt;/b&gt; shows or hides the intensity profile under the picture.&lt;/li&gt;</source>
        <translation>&lt;li&gt;W widoku na rzutnik &lt;b&gt;P&lt;/b&gt; pokazuje lub ukrywa profil natężenia pod obrazem.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Without F1, F11 or a Menu key, as on a Chromebook: &lt;b&gt;%1&lt;/b&gt; shows this help, &lt;b&gt;%2&lt;/b&gt; opens and leaves the projector view, &lt;b&gt;%3&lt;/b&gt; opens the screen&apos;s menu.&lt;/li&gt;</source>
        <extracomment>%1, %2 and %3 are keys, such as Ctrl+Shift+H.</extracomment>
        <translation>&lt;li&gt;Bez klawiszy F1, F11 i klawisza menu, jak na Chromebooku: &lt;b&gt;%1&lt;/b&gt; pokazuje tę pomoc, &lt;b&gt;%2&lt;/b&gt; otwiera i zamyka widok na rzutnik, &lt;b&gt;%3&lt;/b&gt; otwiera menu ekranu.&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>PageFit</name>
    <message>
        <source>Turn the phone on its side for a larger picture and larger buttons.</source>
        <extracomment>Under the window on a phone held upright, in a browser.</extracomment>
        <translation>Obróć telefon poziomo, a obraz i przyciski będą większe.</translation>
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
        <translation>Velmora, symulacja bipryzmatu elektronowego, narysowana jako jeden obraz. Dla czytnika ekranu jej odczyty i elementy sterujące znajdują się tuż przed nim.</translation>
    </message>
    <message>
        <source>Readouts</source>
        <extracomment>The web page&apos;s group of lines a screen reader says as they change.</extracomment>
        <translation>Odczyty</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The web page&apos;s group of the main window&apos;s buttons and flux, for a screen reader.</extracomment>
        <translation>Elementy sterujące</translation>
    </message>
</context>
<context>
    <name>PatternWords</name>
    <message>
        <source>empty</source>
        <extracomment>The detection screen&apos;s pattern as a screen reader says it: no dots at all.</extracomment>
        <translation>pusty</translation>
    </message>
    <message>
        <source>scattered dots, no pattern yet</source>
        <extracomment>The detection screen&apos;s pattern: a few dots, no stripes to be seen yet.</extracomment>
        <translation>rozproszone punkty, jeszcze bez obrazu</translation>
    </message>
    <message>
        <source>stripes begin to show</source>
        <extracomment>The detection screen&apos;s pattern: the interference fringes are starting to appear.</extracomment>
        <translation>zaczynają się pojawiać prążki</translation>
    </message>
    <message numerus="yes">
        <source>%n bright</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n jasny</numerusform>
            <numerusform>%n jasne</numerusform>
            <numerusform>%n jasnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n ciemny</numerusform>
            <numerusform>%n ciemne</numerusform>
            <numerusform>%n ciemnych</numerusform>
        </translation>
    </message>
    <message>
        <source>clear stripes: %1 and %2, about %3 mm apart</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes. %1 is &quot;5 bright&quot;, %2 &quot;4 dark&quot;, %3 the distance between two bright fringes in millimetres, &quot;3.4&quot;.</extracomment>
        <translation>wyraźne prążki: %1 i %2, co około %3 mm</translation>
    </message>
    <message>
        <source>no stripes: the dots spread evenly</source>
        <extracomment>The detection screen&apos;s pattern with a beam blocked or marked: no fringes at all.</extracomment>
        <translation>brak prążków: punkty rozkładają się równomiernie</translation>
    </message>
    <message>
        <source>clear stripes</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes, said without their count and spacing while &quot;Predict first&quot; hides them.</extracomment>
        <translation>wyraźne prążki</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Could not save the picture as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie udało się zapisać obrazu jako %1: %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Save picture for printing</source>
        <translation>Zapisz obraz do druku</translation>
    </message>
</context>
<context>
    <name>PrintablePicture</name>
    <message>
        <source>%1 · %2 · %3 · screen 1 cm²</source>
        <extracomment>The caption under a picture for printing: %1 the electron count (&quot;5000 electrons&quot;), %2 the time readout, %3 the flux readout; the screen stands for 1 cm².</extracomment>
        <translation>%1 · %2 · %3 · ekran 1 cm²</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>the printer reported an error</source>
        <translation>drukarka zgłosiła błąd</translation>
    </message>
</context>
<context>
    <name>ProfileExport</name>
    <message>
        <source>Save plot</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>Could not save the plot as %1: %2</source>
        <translation>Nie udało się zapisać wykresu jako %1: %2</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Zapisz dane</translation>
    </message>
    <message>
        <source>Could not save the data as %1: %2</source>
        <translation>Nie udało się zapisać danych jako %1: %2</translation>
    </message>
    <message>
        <source>Velmora intensity profile</source>
        <translation>Velmora – profil natężenia</translation>
    </message>
    <message>
        <source>electrons: %1</source>
        <translation>liczba elektronów: %1</translation>
    </message>
    <message>
        <source>the screen is %1 mm wide; X from its left edge; the bins are whole pixel columns</source>
        <translation>ekran ma szerokość %1 mm; X od lewej krawędzi; każdy przedział obejmuje całe kolumny pikseli</translation>
    </message>
    <message>
        <source>theory: the interference pattern&apos;s mean count in the bin for this many electrons</source>
        <translation>teoria: średnia liczba elektronów w przedziale według obrazu interferencyjnego przy tej liczbie elektronów</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <extracomment>A comment line of the saved table naming the experiment setup behind its counts.</extracomment>
        <translation>układ: %1</translation>
    </message>
    <message>
        <source>Save data for students</source>
        <translation>Zapisz dane dla uczniów</translation>
    </message>
    <message>
        <source>electrons_per_mm: the count over the bin&apos;s width; its error: the count&apos;s square root over the width</source>
        <extracomment>A comment line of the saved table on its last two columns.</extracomment>
        <translation>electrons_per_mm: liczba podzielona przez szerokość przedziału; jej niepewność: pierwiastek z liczby podzielony przez szerokość</translation>
    </message>
</context>
<context>
    <name>ProfileSheet</name>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Zapisz jako PD&amp;F</translation>
    </message>
    <message>
        <source>Save as PDF for st&amp;udents</source>
        <extracomment>On the plot&apos;s menu: the worksheet without the answers, as the students&apos; table.</extracomment>
        <translation>Zapisz PDF dla ucz&amp;niów</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>D&amp;rukuj…</translation>
    </message>
    <message>
        <source>Print for stude&amp;nts…</source>
        <translation>Drukuj dl&amp;a uczniów…</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The Close button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Anuluj</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it and does nothing.</extracomment>
        <translation>Anuluj</translation>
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
        <translation>Czas = %1 s</translation>
    </message>
    <message>
        <source>Electron flux = %1 el./s/cm^2</source>
        <extracomment>The flux label. %1 is the electron flux, padded to five characters, in electrons per second per square centimetre. At &quot;10000&quot; the label must end before the flux&apos;s arrow button: shorten the words, not the unit.</extracomment>
        <translation>Strumień = %1 el./(s·cm²)</translation>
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
            <numerusform>%n elektronów</numerusform>
        </translation>
    </message>
    <message>
        <source>no fringes detectable yet (1 electron)</source>
        <extracomment>Shown instead of the fringe visibility while the hits cannot yet be told from a screen without fringes (a statistical test at a false-alarm rate of 1e-5).</extracomment>
        <translation>prążków jeszcze nie wykryto (1 elektron)</translation>
    </message>
    <message numerus="yes">
        <source>no fringes detectable yet (%n electrons)</source>
        <extracomment>As &quot;no fringes detectable yet (1 electron)&quot;, for other counts; %n is the count.</extracomment>
        <translation>
            <numerusform>prążków jeszcze nie wykryto (%n elektron)</numerusform>
            <numerusform>prążków jeszcze nie wykryto (%n elektrony)</numerusform>
            <numerusform>prążków jeszcze nie wykryto (%n elektronów)</numerusform>
        </translation>
    </message>
    <message>
        <source>visibility %1 (theory %2)</source>
        <extracomment>The measured fringe visibility with its 68 % interval, &quot;0.799 ± 0.004&quot;, or &quot;0.93 +0.07 −0.20&quot; where the interval is lopsided (near 0 or 1), and the theory&apos;s value, &quot;0.80&quot;. Visibility (contrast) is (Imax − Imin)/(Imax + Imin).</extracomment>
        <translation>kontrast %1 (teoria %2)</translation>
    </message>
    <message>
        <source>Time: 1 second</source>
        <extracomment>What a screen reader says for the time label.</extracomment>
        <translation>Czas: 1 sekunda</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n seconds</source>
        <extracomment>What a screen reader says for the time label; %n is the simulated time in seconds.</extracomment>
        <translation>
            <numerusform>Czas: %n sekunda</numerusform>
            <numerusform>Czas: %n sekundy</numerusform>
            <numerusform>Czas: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Electron flux: 1 electron per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label: the units in words, no abbreviations.</extracomment>
        <translation>Strumień elektronów: 1 elektron na sekundę na centymetr kwadratowy</translation>
    </message>
    <message numerus="yes">
        <source>Electron flux: %n electrons per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label; %n is the flux.</extracomment>
        <translation>
            <numerusform>Strumień elektronów: %n elektron na sekundę na centymetr kwadratowy</numerusform>
            <numerusform>Strumień elektronów: %n elektrony na sekundę na centymetr kwadratowy</numerusform>
            <numerusform>Strumień elektronów: %n elektronów na sekundę na centymetr kwadratowy</numerusform>
        </translation>
    </message>
    <message>
        <source>The area of the image is 1 square centimetre</source>
        <extracomment>What a screen reader says for the label &quot;The area of the image is 1 cm^2&quot;.</extracomment>
        <translation>Obraz przedstawia powierzchnię jednego centymetra kwadratowego</translation>
    </message>
    <message>
        <source>1 electron on the screen</source>
        <extracomment>The detection screen&apos;s tooltip and what a screen reader says of it.</extracomment>
        <translation>1 elektron na ekranie</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons on the screen</source>
        <extracomment>The detection screen&apos;s tooltip; %n is the number of electrons on it.</extracomment>
        <translation>
            <numerusform>%n elektron na ekranie</numerusform>
            <numerusform>%n elektrony na ekranie</numerusform>
            <numerusform>%n elektronów na ekranie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tabele CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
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
        <translation>prawa wiązka zasłonięta</translation>
    </message>
    <message>
        <source>left beam blocked</source>
        <extracomment>The left beam is stopped, so only the right one reaches the screen.</extracomment>
        <translation>lewa wiązka zasłonięta</translation>
    </message>
    <message>
        <source>which-way marked</source>
        <extracomment>A which-way detector marks which side of the biprism each electron passed.</extracomment>
        <translation>droga oznaczona</translation>
    </message>
    <message numerus="yes">
        <source>%n fringes</source>
        <extracomment>The number of fringe periods across the screen, set by the biprism voltage.</extracomment>
        <translation>
            <numerusform>%n prążek</numerusform>
            <numerusform>%n prążki</numerusform>
            <numerusform>%n prążków</numerusform>
        </translation>
    </message>
    <message>
        <source>coherence %1</source>
        <extracomment>The fringes&apos; modulation V set by the source&apos;s size: 1 fully coherent, 0 no fringes.</extracomment>
        <translation>koherencja %1</translation>
    </message>
    <message>
        <source>random arrivals</source>
        <extracomment>The electrons arrive at random times (a Poisson process), not a fixed count a tick.</extracomment>
        <translation>losowe czasy przybycia</translation>
    </message>
    <message>
        <source>standard setup</source>
        <translation>układ standardowy</translation>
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
        <translation>&lt;h3&gt;Doświadczenia&lt;/h3&gt;&lt;p&gt;Polecenie &lt;b&gt;Układ doświadczalny…&lt;/b&gt; w menu ekranu otwiera mały panel, w którym możesz zasłonić wiązkę, oznaczyć drogi elektronów, zmienić napięcie bipryzmatu lub rozmiar źródła albo sprawić, by elektrony przybywały w losowych chwilach. Zmiana obowiązuje od następnego elektronu: kropki, które już są, zostają aż do czyszczenia ekranu, więc jeden ekran może pokazać dwa układy, jeden po drugim. Okno profilu podaje wtedy układy, z których pochodzą jego elektrony, a jego przycisk &lt;b&gt;Zachowaj jako odniesienie&lt;/b&gt; zachowuje bieżący histogram jako kontur – także po wyczyszczeniu ekranu i zmianach układu – aby porównać z nim następny pomiar. &lt;b&gt;Układ standardowy&lt;/b&gt; przywraca wszystkie ustawienia.&lt;/p&gt;&lt;h4&gt;Jedna wiązka zasłonięta&lt;/h4&gt;&lt;p&gt;Wybierz &lt;i&gt;Tylko lewa wiązka&lt;/i&gt; lub &lt;i&gt;Tylko prawa wiązka&lt;/i&gt; i uruchom. Dociera mniej więcej o połowę mniej elektronów niż przy obu wiązkach i nie ma prążków: elektrony rozkładają się równomiernie na ekranie. Przesłona zatrzymuje każdy elektron, który w nią trafi, czyli połowę; te, które przejdą, przeszły tylko jedną drogą, a pojedyncza fala nie ma z czym interferować. (Program idealizuje pojedynczą wiązkę jako równomierną na całym ekranie.) W miejscu ciemnego prążka obie wiązki razem dają %1 razy tyle elektronów, ile wynosi średnia, a jedna wiązka sama – %2 razy tyle.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Pytanie do klasy:&lt;/i&gt; Czy w miejscach ciemnych prążków otwarcie drugiej drogi daje więcej, czy mniej elektronów?&lt;/p&gt;&lt;h4&gt;Którędy?&lt;/h4&gt;&lt;p&gt;Wybierz &lt;i&gt;Obie wiązki, oznaczane przez detektor drogi&lt;/i&gt;. Docierają wszystkie elektrony, tyle samo co przy obu otwartych wiązkach, ale prążki znikają. Każdy elektron niesie teraz znacznik strony, którą przeszedł, więc obie drogi dają się odróżnić, a drogi, które da się odróżnić, nie interferują: elektrony obu wiązek po prostu się sumują.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Pytanie do klasy:&lt;/i&gt; Nic nie zatrzymuje elektronów, a jednak prążki znikają. Co się zmieniło?&lt;/p&gt;&lt;h4&gt;Napięcie bipryzmatu&lt;/h4&gt;&lt;p&gt;Wybierz napięcie: im wyższe, tym więcej prążków i tym bliżej siebie leżą. Pole drutu odchyla każdą wiązkę o kąt, który rośnie z napięciem, więc dwa źródła pozorne, z których zdają się wychodzić wiązki, leżą dalej od siebie: ich odległość d rośnie proporcjonalnie do napięcia. Odstęp prążków wynosi λ·L/d (na ekranie powiększony przez soczewki), maleje więc, gdy napięcie rośnie: przy napięciu standardowym liczba prążków wynosi %3, a ich odstęp %4 mm, przy dwukrotnie wyższym napięciu liczba prążków wynosi %5, a odstęp %6 mm. Ekran zawsze pozostaje w obszarze, w którym obie wiązki się nakładają.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Pytanie do klasy:&lt;/i&gt; Jeśli podwoimy napięcie, jak daleko od siebie będą prążki?&lt;/p&gt;&lt;h4&gt;Koherencja: rozmiar źródła&lt;/h4&gt;&lt;p&gt;Wybierz rozmiar źródła. Źródło punktowe daje obraz, w którym ciemne prążki są czarne (kontrast 1,0); im większe źródło, tym bledsze prążki, aż bardzo duże źródło rozmywa je całkowicie (0). Każdy punkt źródła tworzy własny obraz, nieco przesunięty względem obrazów sąsiednich punktów; im bardziej są one rozsunięte, tym bardziej jasne prążki jednych wypełniają ciemne prążki drugich. Mierzy to kontrast w oknie profilu. (W prawdziwym mikroskopie rozmycie rośnie także z napięciem; tutaj oba efekty są rozdzielone, więc zmieniasz jeden naraz.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Pytanie do klasy:&lt;/i&gt; Czy przy źródle tak dużym, że prążki zniknęły, czekanie na więcej elektronów je przywróci?&lt;/p&gt;&lt;h4&gt;Losowe czasy przybycia&lt;/h4&gt;&lt;p&gt;Wybierz &lt;i&gt;losowe&lt;/i&gt; w polu Czasy przybycia, ustaw mały strumień i uruchom. Elektrony nie przychodzą już w równym rytmie: czasem dwa tuż po sobie, czasem długa przerwa. Każdy opuszcza źródło sam, w chwili, której nic nie wyznacza z góry: to proces Poissona. Każdy pojawia się na ekranie we własnej chwili; liczba elektronów w ciągu sekundy jest losowa, średnio równa strumieniowi. &lt;b&gt;1 elektron&lt;/b&gt; nadal wysyła dokładnie jeden elektron.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Pytanie do klasy:&lt;/i&gt; Skoro elektrony przychodzą pojedynczo, w losowych chwilach, jak prążki mogą się mimo to tworzyć?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>&amp;Both beams (standard)</source>
        <extracomment>The biprism&apos;s two beams, left and right of its wire, both reaching the screen.</extracomment>
        <translation>&amp;Obie wiązki (standard)</translation>
    </message>
    <message>
        <source>The two beams overlap on the screen and interfere</source>
        <translation>Obie wiązki nakładają się na ekranie i interferują</translation>
    </message>
    <message>
        <source>&amp;Left beam only (right beam blocked)</source>
        <extracomment>A blocker stops the beam right of the wire; the left one alone reaches the screen.</extracomment>
        <translation>Tylko &amp;lewa wiązka (prawa zasłonięta)</translation>
    </message>
    <message>
        <source>A blocker stops the right beam: half the electrons</source>
        <translation>Przesłona zatrzymuje prawą wiązkę: połowa elektronów</translation>
    </message>
    <message>
        <source>&amp;Right beam only (left beam blocked)</source>
        <extracomment>A blocker stops the beam left of the wire; the right one alone reaches the screen.</extracomment>
        <translation>Tylko &amp;prawa wiązka (lewa zasłonięta)</translation>
    </message>
    <message>
        <source>A blocker stops the left beam: half the electrons</source>
        <translation>Przesłona zatrzymuje lewą wiązkę: połowa elektronów</translation>
    </message>
    <message>
        <source>Both beams, &amp;marked by a which-way detector</source>
        <extracomment>Both beams reach the screen, but a which-way detector marks which side of the wire each electron passed, so the beams no longer interfere.</extracomment>
        <translation>Obie wiązki, oznaczane przez &amp;detektor drogi</translation>
    </message>
    <message>
        <source>Each electron is marked with the side it passed: all of them arrive, no interference</source>
        <translation>Każdy elektron zostaje oznaczony stroną, którą przeszedł: docierają wszystkie, bez interferencji</translation>
    </message>
    <message>
        <source>point source</source>
        <extracomment>The electron source&apos;s size, which sets how far the fringes are washed out.</extracomment>
        <translation>źródło punktowe</translation>
    </message>
    <message>
        <source>small source</source>
        <translation>małe źródło</translation>
    </message>
    <message>
        <source>medium source</source>
        <translation>średnie źródło</translation>
    </message>
    <message>
        <source>large source</source>
        <translation>duże źródło</translation>
    </message>
    <message>
        <source>very large source</source>
        <translation>bardzo duże źródło</translation>
    </message>
    <message numerus="yes">
        <source>×%1 — %n fringes, %2 mm apart</source>
        <extracomment>The biprism voltage relative to the standard one, the number of fringe periods across the screen it gives, and their spacing on the screen.</extracomment>
        <translation>
            <numerusform>×%1 – %n prążek, odstęp %2 mm</numerusform>
            <numerusform>×%1 – %n prążki, odstęp %2 mm</numerusform>
            <numerusform>×%1 – %n prążków, odstęp %2 mm</numerusform>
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
        <translation>%1 – kontrast %2</translation>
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
        <translation>Narastanie obrazu</translation>
    </message>
    <message>
        <source>A picture of the screen at each of these &amp;electron counts:</source>
        <translation>Obraz ekranu przy każdej z tych &amp;liczb elektronów:</translation>
    </message>
    <message>
        <source>Electron counts</source>
        <translation>Liczby elektronów</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the build-up series.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>The screen shows %1. A build-up series starts on a blank screen: clear it now?</source>
        <translation>Na ekranie jest już: %1. Seria zaczyna się od pustego ekranu: wyczyścić go teraz?</translation>
    </message>
    <message>
        <source>Clear and &amp;start</source>
        <translation>Wyczyść i &amp;rozpocznij</translation>
    </message>
    <message>
        <source>Rising from left to right, from %1 to %2, separated by commas, each written without thousands separators (3000, not 3,000). Start clears the screen as Clear does and runs at the current flux; the run stops at the last count.</source>
        <extracomment>%1 and %2 are the smallest and largest counts. Name the Clear button by its caption. A thousands separator (a comma, a point or a space) splits a count in two, so the example shows the separator your language writes.</extracomment>
        <translation>Rosnąco od lewej do prawej, od %1 do %2, rozdzielone przecinkami, bez separatora tysięcy (3000, nie 3&#xa0;000). Start czyści ekran tak jak „Czyść” i wysyła elektrony z ustawionym strumieniem; po ostatniej liczbie napływ się zatrzymuje.</translation>
    </message>
</context>
<context>
    <name>TBuildUpView</name>
    <message>
        <source>Build-up series</source>
        <translation>Narastanie obrazu</translation>
    </message>
    <message>
        <source>Pictures of the screen at %1 electrons</source>
        <extracomment>What a screen reader says of the pictures; %1 lists the counts, &quot;10, 100, 3000&quot;.</extracomment>
        <translation>Obrazy ekranu przy liczbach elektronów: %1</translation>
    </message>
</context>
<context>
    <name>TBuildUpWindow</name>
    <message>
        <source>Velmora — build-up series</source>
        <translation>Velmora — narastanie obrazu</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Saves the pictures side by side as one PNG.</extracomment>
        <translation>&amp;Zapisz…</translation>
    </message>
    <message>
        <source>Save for &amp;printing…</source>
        <extracomment>Saves them inverted (black dots on white), each with its readouts.</extracomment>
        <translation>Zapisz do &amp;druku…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Detection screen</source>
        <extracomment>The black area where the electrons arrive, as a screen reader names it.</extracomment>
        <translation>Ekran detektora</translation>
    </message>
    <message>
        <source>The area of the image is 1 cm^2</source>
        <extracomment>The label above the detection screen, at its left; it must end before the time label.</extracomment>
        <translation>Obraz przedstawia powierzchnię 1 cm²</translation>
    </message>
    <message>
        <source>Electron flux</source>
        <extracomment>The arrow button that raises and lowers the flux, as a screen reader names it.</extracomment>
        <translation>Strumień elektronów</translation>
    </message>
    <message>
        <source>Add 1 el.</source>
        <extracomment>A button 107 pixels wide: sends one electron. Shorten as &quot;el.&quot; does.</extracomment>
        <translation>1 elektron</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).</extracomment>
        <translation>Krok</translation>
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
        <translation>Czyść</translation>
    </message>
    <message>
        <source>Add one electron</source>
        <translation>Dodaj jeden elektron</translation>
    </message>
    <message>
        <source>Sends a single electron to the screen</source>
        <translation>Wysyła pojedynczy elektron na ekran</translation>
    </message>
    <message>
        <source>Step one second</source>
        <translation>Krok o jedną sekundę</translation>
    </message>
    <message>
        <source>Adds one simulated second of electrons at once</source>
        <translation>Dodaje naraz elektrony z jednej symulowanej sekundy</translation>
    </message>
    <message>
        <source>Starts the stream of electrons</source>
        <translation>Uruchamia napływ elektronów</translation>
    </message>
    <message>
        <source>Stops the stream of electrons</source>
        <translation>Zatrzymuje napływ elektronów</translation>
    </message>
    <message>
        <source>Blanks the screen and sets the time to zero</source>
        <translation>Czyści ekran i zeruje czas</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Za mało dostępnych timerów systemowych</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <extracomment>The screen menu&apos;s submenu that lists the languages.</extracomment>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <extracomment>The first item of the Language submenu: the language of the computer&apos;s own settings.</extracomment>
        <translation>Język &amp;systemu</translation>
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
        <translation>Profil natężenia</translation>
    </message>
    <message>
        <source>X on the detection screen (mm)</source>
        <extracomment>The horizontal axis&apos;s title: the position across the detection screen in millimetres.</extracomment>
        <translation>X na ekranie detektora (mm)</translation>
    </message>
    <message>
        <source>electrons per mm</source>
        <extracomment>The vertical axis&apos;s title: the bars&apos; heights, electrons per millimetre of the screen.</extracomment>
        <translation>liczba elektronów na mm</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>The legend&apos;s name for the bars: the electrons counted (detector hits).</extracomment>
        <translation>trafienia</translation>
    </message>
</context>
<context>
    <name>TProfileWindow</name>
    <message>
        <source>Velmora — intensity profile</source>
        <extracomment>The profile window&apos;s title.</extracomment>
        <translation>Velmora — profil natężenia</translation>
    </message>
    <message>
        <source>theory: each setup&apos;s pattern for its electrons, added</source>
        <extracomment>The legend of the expected curve of a screen whose electrons came from several setups: each setup&apos;s own pattern for the electrons it gave, added up.</extracomment>
        <translation>teoria: suma obrazów poszczególnych układów dla ich elektronów</translation>
    </message>
    <message>
        <source>theory N/W: no fringes</source>
        <extracomment>The legend of the expected curve where the electrons spread evenly, without fringes.</extracomment>
        <translation>teoria N/W: brak prążków</translation>
    </message>
    <message>
        <source>theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</source>
        <extracomment>The legend&apos;s name for the curve: N electrons on a screen W wide, x across it, the bright zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes. Translate &quot;theory&quot; only.</extracomment>
        <translation>teoria (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</translation>
    </message>
    <message>
        <source>no fringes (%1; none expected)</source>
        <extracomment>Said where the setup (a blocked beam, a which-way marker, a very large source) makes no fringes at all, so more electrons will not bring them. %1 is the electron count, &quot;5000 electrons&quot;.</extracomment>
        <translation>brak prążków (%1; teoria ich nie przewiduje)</translation>
    </message>
    <message>
        <source>N = %1 electrons, W = %2 mm</source>
        <comment>several setups</comment>
        <extracomment>Under the legend: N is the sum of the electrons each setup gave, as &quot;498 + 502&quot;; %2 the screen&apos;s width W in mm.</extracomment>
        <translation>N = %1 elektronów, W = %2 mm</translation>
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
            <numerusform>N = %n elektronów, W = %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>&amp;Kopiuj wykres</translation>
    </message>
    <message>
        <source>Copies the plot to the clipboard as a picture</source>
        <translation>Kopiuje wykres jako obraz do schowka</translation>
    </message>
    <message>
        <source>&amp;Save plot…</source>
        <translation>&amp;Zapisz wykres…</translation>
    </message>
    <message>
        <source>Saves the plot as a PNG picture</source>
        <translation>Zapisuje wykres jako obraz PNG</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Zapisz &amp;dane…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts and the theory as a CSV table for a spreadsheet</source>
        <translation>Zapisuje liczby elektronów w przedziałach i teorię jako tabelę CSV do arkusza kalkulacyjnego</translation>
    </message>
    <message>
        <source>Remove &amp;reference</source>
        <extracomment>The reference is a histogram kept as an outline, to compare a later run against.</extracomment>
        <translation>Usuń &amp;odniesienie</translation>
    </message>
    <message>
        <source>Keep as &amp;reference</source>
        <translation>Zachowaj jako &amp;odniesienie</translation>
    </message>
    <message>
        <source>Removes the outline of the kept histogram</source>
        <translation>Usuwa kontur zachowanego histogramu</translation>
    </message>
    <message>
        <source>Keeps the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against</source>
        <translation>Zachowuje bieżący histogram jako kontur – także po wyczyszczeniu ekranu i zmianach układu – do porównania z następnym pomiarem</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run.</extracomment>
        <translation>odniesienie: %1</translation>
    </message>
    <message>
        <source>no fringes (none expected)</source>
        <extracomment>The profile&apos;s headline, after the electron count, where the setup makes no fringes at all (a blocked beam, a which-way marker, a very large source).</extracomment>
        <translation>brak prążków (teoria ich nie przewiduje)</translation>
    </message>
    <message>
        <source>no fringes detectable yet</source>
        <extracomment>The profile&apos;s headline, after the electron count, while the hits cannot yet be told from a screen without fringes.</extracomment>
        <translation>prążków jeszcze nie wykryto</translation>
    </message>
    <message>
        <source>period %1 mm</source>
        <extracomment>The fringe period measured from the hits, with its standard error: &quot;3.45 ± 0.02&quot;; mm is millimetres. The distance from one bright fringe to the next on the screen.</extracomment>
        <translation>okres prążków %1 mm</translation>
    </message>
    <message>
        <source>Save data for s&amp;tudents…</source>
        <extracomment>On the plot&apos;s menu: the saved table without the answers, for a worksheet.</extracomment>
        <translation>Zapisz dane dla &amp;uczniów…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts alone, without the measured visibility and period, the theory or the setup, for a worksheet</source>
        <translation>Zapisuje same liczby elektronów w przedziałach, bez zmierzonego kontrastu i okresu, teorii i układu, do karty pracy</translation>
    </message>
    <message>
        <source>reference: %1, scaled to %2</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run, drawn for the electrons on the screen now: &quot;reference: 20000 electrons, scaled to 20 electrons&quot;.</extracomment>
        <translation>odniesienie: %1, przeskalowane do %2</translation>
    </message>
    <message>
        <source>Re&amp;veal the answers</source>
        <extracomment>A button of the profile while &quot;Predict first&quot; hides the theory and the measured numbers: shows them again, in every window.</extracomment>
        <translation>&amp;Pokaż odpowiedzi</translation>
    </message>
</context>
<context>
    <name>TProjectorView</name>
    <message>
        <source>● Running</source>
        <extracomment>The projector view&apos;s running state, in large letters at the top right; keep the sign.</extracomment>
        <translation>● Działa</translation>
    </message>
    <message>
        <source>■ Stopped</source>
        <translation>■ Zatrzymano</translation>
    </message>
    <message>
        <source>Velmora — projector view</source>
        <extracomment>The projector view&apos;s title, which the task bar shows.</extracomment>
        <translation>Velmora — widok na rzutnik</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Widok na rzutnik</translation>
    </message>
</context>
<context>
    <name>TSetupPanel</name>
    <message>
        <source>Velmora — experiment setup</source>
        <translation>Velmora — układ doświadczalny</translation>
    </message>
    <message>
        <source>Beams</source>
        <extracomment>Which of the biprism&apos;s two beams reach the detection screen.</extracomment>
        <translation>Wiązki</translation>
    </message>
    <message>
        <source>Biprism voltage</source>
        <extracomment>The voltage on the biprism&apos;s wire; a higher one bends the beams more.</extracomment>
        <translation>Napięcie bipryzmatu</translation>
    </message>
    <message>
        <source>A higher voltage gives more fringes, closer together</source>
        <translation>Wyższe napięcie daje więcej prążków, położonych bliżej siebie</translation>
    </message>
    <message>
        <source>Biprism &amp;voltage:</source>
        <extracomment>The form&apos;s label before the voltage&apos;s choices.</extracomment>
        <translation>&amp;Napięcie bipryzmatu:</translation>
    </message>
    <message>
        <source>Coherence, by the source&apos;s size</source>
        <extracomment>How coherent the electrons are, set by the source&apos;s size.</extracomment>
        <translation>Koherencja, zależna od rozmiaru źródła</translation>
    </message>
    <message>
        <source>A larger source washes the fringes out</source>
        <translation>Większe źródło rozmywa prążki</translation>
    </message>
    <message>
        <source>&amp;Coherence:</source>
        <translation>&amp;Koherencja:</translation>
    </message>
    <message>
        <source>regular: the flux&apos;s count every tick (standard)</source>
        <extracomment>Arrivals at a steady beat: each timer tick brings the count the flux gives.</extracomment>
        <translation>regularne: co takt tyle, ile daje strumień (standard)</translation>
    </message>
    <message>
        <source>random: a Poisson process at the flux</source>
        <extracomment>Arrivals at random times, a Poisson process at the set flux.</extracomment>
        <translation>losowe: proces Poissona przy ustawionym strumieniu</translation>
    </message>
    <message>
        <source>Arrival times</source>
        <extracomment>When the electrons arrive at the screen: at a steady beat or at random.</extracomment>
        <translation>Czasy przybycia</translation>
    </message>
    <message>
        <source>Random times show the electrons&apos; arrivals as chance</source>
        <translation>Losowe czasy pokazują, że elektrony przybywają przypadkowo</translation>
    </message>
    <message>
        <source>&amp;Arrival times:</source>
        <translation>&amp;Czasy przybycia:</translation>
    </message>
    <message>
        <source>&amp;Standard setup</source>
        <extracomment>Puts every choice back to the standard experiment.</extracomment>
        <translation>Układ &amp;standardowy</translation>
    </message>
    <message>
        <source>Both beams, the standard voltage and source, regular arrivals</source>
        <translation>Obie wiązki, standardowe napięcie i źródło, regularne czasy przybycia</translation>
    </message>
</context>
<context>
    <name>TVolumeMenu</name>
    <message>
        <source>Sou&amp;nd (no audio device)</source>
        <extracomment>Menu item, checked while each electron is heard as a click.</extracomment>
        <translation>Dźw&amp;ięk (brak urządzenia audio)</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>Dźw&amp;ięk</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <extracomment>The screen menu&apos;s submenu with the loudness of the clicks.</extracomment>
        <translation>&amp;Głośność</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <extracomment>Items of the Volume submenu, from the softest to the loudest.</extracomment>
        <translation>&amp;Cicho</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Ś&amp;rednio</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Głośno</translation>
    </message>
</context>
<context>
    <name>TeacherActions</name>
    <message>
        <source>&amp;Copy picture</source>
        <extracomment>Menu item: copies the picture of the detection screen to the clipboard.</extracomment>
        <translation>&amp;Kopiuj obraz</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Zapisz obraz…</translation>
    </message>
    <message>
        <source>Save picture for &amp;printing…</source>
        <extracomment>Menu item: saves the picture inverted (black dots on white) with a caption.</extracomment>
        <translation>Zapisz obraz do &amp;druku…</translation>
    </message>
    <message>
        <source>&amp;Experiment setup…</source>
        <extracomment>Menu item: opens the panel that chooses the beams, the biprism voltage, the source&apos;s coherence and the arrival times.</extracomment>
        <translation>&amp;Układ doświadczalny…</translation>
    </message>
    <message>
        <source>&amp;Intensity profile</source>
        <extracomment>Menu item: opens the window with the histogram of the hits across the screen.</extracomment>
        <translation>P&amp;rofil natężenia</translation>
    </message>
    <message>
        <source>&amp;Build-up series…</source>
        <extracomment>Menu item: pictures of one screen at growing electron counts.</extracomment>
        <translation>&amp;Narastanie obrazu…</translation>
    </message>
    <message>
        <source>Projector &amp;view</source>
        <extracomment>Menu item: the detection screen full screen, for a projector.</extracomment>
        <translation>&amp;Widok na rzutnik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Picture &amp;type</source>
        <extracomment>Submenu, and the build-up series dialog&apos;s choice: whether the pictures show the dots as the screen does, or the exposure, each pixel as bright as the electrons that hit it.</extracomment>
        <translation>&amp;Typ obrazu</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <extracomment>A picture&apos;s look: a white dot for each electron, as the screen shows them.</extracomment>
        <translation>&amp;Kropki</translation>
    </message>
    <message>
        <source>E&amp;xposure</source>
        <extracomment>A picture&apos;s look: each pixel as bright as the electrons that hit it, as on a film.</extracomment>
        <translation>&amp;Naświetlenie</translation>
    </message>
    <message>
        <source>Predict &amp;first</source>
        <extracomment>Menu item, a switch: hides the theory curve, the measured numbers and the teacher&apos;s notes so that the students predict the pattern before they see the answers.</extracomment>
        <translation>N&amp;ajpierw przewiduj</translation>
    </message>
    <message>
        <source>Reveal the ans&amp;wers</source>
        <extracomment>Menu item: shows again everything &quot;Predict first&quot; hides, in every window.</extracomment>
        <translation>Pokaż odpowi&amp;edzi</translation>
    </message>
</context>
<context>
    <name>TeacherNotes</name>
    <message>
        <source>&lt;h3&gt;Notes for the teacher&lt;/h3&gt;&lt;p&gt;The answers to the questions &lt;i&gt;For the class&lt;/i&gt; on the Help page, with the numbers behind them. The Help page itself gives no answers, so it can be shown or handed out to the students as it is.&lt;/p&gt;&lt;h4&gt;The numbers of the standard experiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe periods across its %12 mm.&lt;/li&gt;&lt;li&gt;Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average number of electrons; one beam alone gives %16 times the average everywhere.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Fewer. With one beam a dark stripe gets %16 times the average, with both beams only %15 times, while a bright stripe gets %14 times. Opening the second path takes electrons away from the dark stripes and brings them to the bright ones; over the whole screen twice as many arrive. It is the two waves that add, not the two beams&apos; counts: the chance of a hit follows the square of their sum.&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;The paths can now be told apart. Nothing stops or slows the electrons, but each one carries a record of the side it passed, and paths that can be told apart do not interfere, whether or not anyone reads the record. The two beams&apos; counts then simply add: %16 + %16 times the average everywhere, all the electrons and no fringes.&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing is %21 mm, %22 periods.&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;No. The source sets the visibility, not the number of electrons: every electron lands by the same washed-out pattern. More electrons only measure the visibility more precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it ten times smaller. Where the source washes the fringes out altogether, the profile says that none are expected.&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Where an electron lands depends only on its own wave, not on when it comes or on the others: there is only one in the apparatus at a time, so each interferes only with itself. Regular or random, the same pattern builds up. At random times the number in one second follows a Poisson distribution, on average the flux and spread by about its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between electrons last 1 s on average.&lt;/p&gt;</source>
        <extracomment>The help&apos;s page for the teacher, in HTML: the answers to the questions &quot;For the class&quot; of the help&apos;s sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the screen in mm, %11 the number of fringes, %12 the screen&apos;s width in mm, %13 the visibility, %14 and %15 a bright and a dark stripe&apos;s share of the average, %16 one beam&apos;s share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage, %21 and %22 the spacing and fringes at half the voltage.</extracomment>
        <translation>&lt;h3&gt;Uwagi dla nauczyciela&lt;/h3&gt;&lt;p&gt;Odpowiedzi na pytania &lt;i&gt;Pytanie do klasy&lt;/i&gt; ze strony Pomoc, z liczbami, na których się opierają. Sama strona Pomoc nie podaje odpowiedzi, więc można ją pokazać lub rozdać uczniom bez zmian.&lt;/p&gt;&lt;h4&gt;Liczby standardowego doświadczenia&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Elektrony o energii %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Źródło–bipryzmat %4 mm, każda wiązka odchylona o %5 µrad, źródła pozorne odległe o d = %6 µm, L = %7 mm; λ·L/d = %8 µm, powiększone %9 razy: %10 mm na ekranie, %11 okresy prążków na jego %12 mm.&lt;/li&gt;&lt;li&gt;Kontrast %13: jasny prążek otrzymuje %14 razy, a ciemny %15 razy średnią liczbę elektronów; jedna wiązka sama daje wszędzie %16 średniej.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Jedna wiązka zablokowana&lt;/h4&gt;&lt;p&gt;Mniej. Przy jednej wiązce ciemny prążek otrzymuje %16 średniej, przy obu tylko %15 średniej, a jasny prążek %14 średniej. Otwarcie drugiej drogi zabiera elektrony ciemnym prążkom i przenosi je do jasnych; na cały ekran dociera ich dwa razy więcej. Dodają się obie fale, a nie liczby elektronów z obu wiązek: prawdopodobieństwo trafienia odpowiada kwadratowi ich sumy.&lt;/p&gt;&lt;h4&gt;Którędy?&lt;/h4&gt;&lt;p&gt;Drogi można teraz rozróżnić. Nic nie zatrzymuje ani nie spowalnia elektronów, ale każdy niesie zapis strony, po której przeleciał, a drogi, które da się rozróżnić, nie interferują, niezależnie od tego, czy ktoś ten zapis odczyta. Liczby elektronów z obu wiązek po prostu się dodają: %16 + %16 średniej wszędzie, wszystkie elektrony i żadnych prążków.&lt;/p&gt;&lt;h4&gt;Napięcie bipryzmatu&lt;/h4&gt;&lt;p&gt;Dwa razy bliżej. Przy dwukrotnie wyższym napięciu każda wiązka jest odchylona o %17 µrad, źródła pozorne są odległe o %18 µm, a odstęp λ·L/d maleje o połowę: %19 mm na ekranie zamiast %10 mm, %20 okresów prążków zamiast %11. Przy połowie napięcia odstęp wynosi %21 mm, liczba okresów %22.&lt;/p&gt;&lt;h4&gt;Koherencja: rozmiar źródła&lt;/h4&gt;&lt;p&gt;Nie. Kontrast wyznacza źródło, a nie liczba elektronów: każdy elektron trafia według tego samego rozmytego obrazu. Więcej elektronów pozwala tylko dokładniej zmierzyć kontrast; jego niepewność maleje jak 1/√N, więc sto razy więcej elektronów zmniejsza ją dziesięciokrotnie. Gdy źródło całkowicie rozmywa prążki, profil informuje, że nie należy się ich spodziewać.&lt;/p&gt;&lt;h4&gt;Losowe czasy przybycia&lt;/h4&gt;&lt;p&gt;Miejsce trafienia elektronu zależy tylko od jego własnej fali, nie od tego, kiedy przychodzi, ani od innych elektronów: w aparaturze jest zawsze tylko jeden, więc każdy interferuje tylko sam ze sobą. Czy czasy są regularne, czy losowe, narasta ten sam obraz. Przy losowych czasach liczba elektronów w ciągu sekundy ma rozkład Poissona: średnio równa strumieniowi, z rozrzutem mniej więcej równym jej pierwiastkowi (przy strumieniu 100 około 100 ± 10); przy strumieniu 1 przerwy między elektronami trwają średnio 1 s.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>the pages could not be made</source>
        <translation>nie udało się utworzyć stron</translation>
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
        <translation>Nie udało się zapisać pliku PDF jako %1: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <extracomment>An error box&apos;s text: %1 is the reason printing failed.</extracomment>
        <translation>Nie udało się wydrukować: %1</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <extracomment>Menu item and button: a submenu of paper sizes follows.</extracomment>
        <translation>Zapisz jako PD&amp;F</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <extracomment>Menu item and button: prints through the system&apos;s print dialog.</extracomment>
        <translation>W&amp;ydrukuj…</translation>
    </message>
</context>
</TS>
