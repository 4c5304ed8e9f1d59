<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Electron biprism simulation: interference fringes from single electron hits.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Velmora developers&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;the GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (built with Qt %4)&lt;/p&gt;</source>
        <extracomment>The About box&apos;s text, in HTML. %1 is the program&apos;s name, %2 its version, %3 and %4 Qt&apos;s versions. The licence&apos;s name and the link stay as they are.</extracomment>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Simulazione del biprisma elettronico: frange d’interferenza da singoli impatti di elettroni.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Gli sviluppatori di Velmora&lt;/p&gt;&lt;p&gt;Licenza: GPL-3.0-or-later. %1 è software libero: puoi ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, nella versione 3 della licenza o (a tua scelta) in una qualsiasi versione successiva. Viene fornito SENZA ALCUNA GARANZIA. Vedi &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;la GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (compilato con Qt %4)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Flux up</source>
        <extracomment>The upper and lower halves of the flux&apos;s arrow button, as a screen reader names them.</extracomment>
        <translation>Aumenta il flusso</translation>
    </message>
    <message>
        <source>Flux down</source>
        <translation>Diminuisci il flusso</translation>
    </message>
    <message>
        <source>Raises the electron flux one step</source>
        <translation>Aumenta di un gradino il flusso di elettroni</translation>
    </message>
    <message>
        <source>Lowers the electron flux one step</source>
        <translation>Diminuisce di un gradino il flusso di elettroni</translation>
    </message>
    <message>
        <source>Pattern</source>
        <extracomment>What a screen reader calls the description of the dots&apos; pattern on the detection screen.</extracomment>
        <translation>Figura</translation>
    </message>
</context>
<context>
    <name>BuildUpSeries</name>
    <message>
        <source>Enter the electron counts, for example 10, 100, 3000.</source>
        <translation>Inserisci i numeri di elettroni, per esempio 10, 100, 3000.</translation>
    </message>
    <message>
        <source>A series has at most %1 counts; these are %2.</source>
        <translation>Una serie ha al massimo %1 numeri; qui ce ne sono %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of electrons.</source>
        <translation>«%1» non è un numero intero di elettroni.</translation>
    </message>
    <message>
        <source>Each count must be from %1 to %2; %3 is not.</source>
        <translation>Ogni numero deve essere compreso tra %1 e %2; %3 non lo è.</translation>
    </message>
    <message>
        <source>The counts must rise from left to right, but %1 follows %2.</source>
        <translation>I numeri devono crescere da sinistra a destra, ma %1 viene dopo %2.</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>The caption under each picture of a series: N, the number of electrons on it, is %1.</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>Save build-up series</source>
        <translation>Salva la serie di accumulo</translation>
    </message>
    <message>
        <source>Save build-up series for printing</source>
        <translation>Salva la serie di accumulo per la stampa</translation>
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
        <translation>Immagine %1 di %2, %3 di %4 elettroni, mancano circa %5</translation>
    </message>
</context>
<context>
    <name>HandlerErrors</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no message of its own.</extracomment>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <extracomment>The help window&apos;s title.</extracomment>
        <translation>Guida di Velmora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What you see&lt;/h3&gt;&lt;p&gt;The black area is the detection screen of the experiment. It stands for 1 cm² of a real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is one electron that hit the screen.&lt;/p&gt;&lt;h3&gt;The biprism&lt;/h3&gt;&lt;p&gt;The biprism is a thin positively charged wire between two earthed plates. The electron&apos;s wave passes on both sides of the wire, and the wire&apos;s field bends the two parts towards each other, so that they overlap on the screen.&lt;/p&gt;&lt;h3&gt;The pattern&lt;/h3&gt;&lt;p&gt;Each electron goes through the biprism as a wave along two paths at once. Behind it the two waves overlap: where they add up, electrons arrive often; where they cancel, rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) across the screen, one every %4 mm. Counting the half stripes at the two edges, there are %5 bright stripes and %3 dark ones.&lt;/p&gt;&lt;p&gt;The fringes&apos; visibility is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. A bright stripe gets %8 times, a dark stripe %9 times the average number of electrons, so bright stripes are %10 times as bright as dark ones. The dark stripes are not black because the source of the electrons is not a point: waves from different points of it make patterns that are a little shifted, and together they wash the dark stripes partly out (partial coherence). So the source&apos;s coherence sets the visibility: the smaller the source, the closer the visibility comes to 1.&lt;/p&gt;&lt;p&gt;Where a single electron lands is random: one dot tells you nothing about the pattern. Only many random hits, each more likely where the wave is strong, build up the fringes. With ten electrons you see no pattern, with a few thousand the stripes are clear.&lt;/p&gt;&lt;p&gt;There is never more than one electron in the apparatus at a time. Even at %11 electrons per second they are on average %12 µs apart, and each one spends only a few nanoseconds on its way through the microscope. So each dot is one electron on its own, arriving at one place at random, and yet the pattern builds up.&lt;/p&gt;</source>
        <extracomment>The help&apos;s first sections, in HTML. %1 … %12 are numbers the program fills in.</extracomment>
        <translation>&lt;h3&gt;Che cosa vedi&lt;/h3&gt;&lt;p&gt;L’area nera è lo schermo di rivelazione dell’esperimento. Rappresenta 1 cm² di uno schermo reale posto dietro un biprisma elettronico: %1 mm di larghezza e %2 mm di altezza. Ogni punto bianco è un elettrone che ha colpito lo schermo.&lt;/p&gt;&lt;h3&gt;Il biprisma&lt;/h3&gt;&lt;p&gt;Il biprisma è un sottile filo carico positivamente, teso tra due piastre collegate a terra. L’onda dell’elettrone passa da entrambi i lati del filo, e il campo elettrico del filo devia le due parti l’una verso l’altra, così che si sovrappongono sullo schermo.&lt;/p&gt;&lt;h3&gt;La figura d’interferenza&lt;/h3&gt;&lt;p&gt;Ogni elettrone attraversa il biprisma come un’onda, lungo due percorsi contemporaneamente. Dietro il biprisma le due onde si sovrappongono: dove si sommano, gli elettroni arrivano spesso; dove si annullano, raramente. Questa interferenza a due fasci produce sullo schermo %3 periodi di frange, ciascuno con una frangia chiara e una scura: l’interfrangia è di %4 mm. Contando le mezze frange ai due bordi, ci sono %5 frange chiare e %3 scure.&lt;/p&gt;&lt;p&gt;La visibilità delle frange è %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. Una frangia chiara riceve %8 volte, una scura %9 volte il numero medio di elettroni: le frange chiare sono quindi %10 volte più intense di quelle scure. Le frange scure non sono nere perché la sorgente degli elettroni non è puntiforme: le onde che partono dai suoi diversi punti producono figure leggermente spostate, che insieme riempiono in parte le frange scure (coerenza parziale). È quindi la coerenza della sorgente a fissare la visibilità: più la sorgente è piccola, più la visibilità si avvicina a 1.&lt;/p&gt;&lt;p&gt;Il punto in cui arriva un singolo elettrone è casuale: un punto da solo non dice nulla sulla figura. Solo molti impatti casuali, ciascuno più probabile dove l’onda è intensa, costruiscono le frange. Con dieci elettroni non si vede alcuna figura, con qualche migliaio le frange sono nette.&lt;/p&gt;&lt;p&gt;Nell’apparato non c’è mai più di un elettrone alla volta. Anche a %11 elettroni al secondo, tra uno e l’altro passano in media %12 µs, e ciascuno impiega solo pochi nanosecondi ad attraversare il microscopio. Ogni punto è quindi un singolo elettrone, arrivato da solo in un punto a caso, eppure la figura si forma.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The electrons&apos; wavelength&lt;/h3&gt;&lt;p&gt;The program stands for electrons accelerated through %1 kV, as in the classic experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p follows from relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, with m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) would give %4 pm.)&lt;/p&gt;&lt;p&gt;The source lies %5 mm in front of the biprism, whose field deflects each beam by %6 µrad towards the other. So the beams seem to come from two virtual sources d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and the microscope&apos;s lenses magnify them %11 times onto the screen: %10 µm · %11 = %12 mm, the spacing of the %13 fringes you see.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the wavelength, in HTML. %1 is the energy in keV (the voltage in kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without relativity, %5 the source&apos;s distance to the biprism in mm, %6 the deflection in µrad, %7 the virtual sources&apos; separation d in µm, %8 the distance from the biprism to the plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm, %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes. &quot;de Broglie&quot; is the physicist&apos;s name.</extracomment>
        <translation>&lt;h3&gt;La lunghezza d’onda degli elettroni&lt;/h3&gt;&lt;p&gt;Il programma rappresenta elettroni accelerati da %1 kV, come negli esperimenti classici: ciascuno ha un’energia cinetica E di %1 keV. A questa velocità la loro quantità di moto p si calcola con la relatività: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, con m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. La loro lunghezza d’onda di de Broglie è λ = h/p = h·c/(p·c) = %3 pm, con h·c = 1240 keV·pm. (Senza la relatività, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) darebbe %4 pm.)&lt;/p&gt;&lt;p&gt;La sorgente si trova %5 mm prima del biprisma, il cui campo devia ciascun fascio di %6 µrad verso l’altro. I fasci sembrano quindi provenire da due sorgenti virtuali distanti d = 2 · %5 mm · %6 µrad = %7 µm. I fasci si sovrappongono %8 mm dopo il biprisma, a L = %9 mm dalle sorgenti virtuali. Lì le frange distano λ·L/d = %10 µm, e le lenti del microscopio le ingrandiscono %11 volte sullo schermo: %10 µm · %11 = %12 mm, la distanza tra le %13 frange che vedi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <extracomment>A toggle button of the help window: shows the page with the answers to the questions for the class instead of the help.</extracomment>
        <translation>Note per l’insegnante</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dots and exposure&lt;/h3&gt;&lt;p&gt;On the screen each electron is a white dot. From some 70000 electrons on, the dots cover the bright stripes completely and they look plain white. &lt;b&gt;Exposure&lt;/b&gt; shows the same electrons as a film or a counting detector records them: each pixel is the brighter, the more electrons hit it, and the brightest pixel is white. The brightness follows the square root of the count, so the stripes keep their shape at any number of electrons, and the grain of chance stays visible. Choose it under &lt;b&gt;Picture type&lt;/b&gt; in the screen&apos;s menu for copying and saving a picture, in the &lt;b&gt;Build-up series&lt;/b&gt; dialog, and with &lt;b&gt;E&lt;/b&gt; in the projector view.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the exposure, in HTML. Name the menu items and the button by their translated captions, in &lt;b&gt;&lt;/b&gt;; E is the key&apos;s letter, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Punti ed esposizione&lt;/h3&gt;&lt;p&gt;Sullo schermo ogni elettrone è un punto bianco. Da circa 70000 elettroni in su i punti coprono del tutto le frange chiare, che appaiono semplicemente bianche. &lt;b&gt;Esposizione&lt;/b&gt; mostra gli stessi elettroni come li registra una pellicola o un rivelatore a conteggio: ogni pixel è tanto più luminoso quanti più elettroni lo hanno colpito, e il pixel più luminoso è bianco. La luminosità segue la radice quadrata del conteggio, così le frange conservano la loro forma con qualsiasi numero di elettroni e la grana del caso resta visibile. La scegli in &lt;b&gt;Tipo di immagine&lt;/b&gt; nel menu dello schermo per copiare e salvare un’immagine, nella finestra &lt;b&gt;Serie di accumulo&lt;/b&gt; e con &lt;b&gt;E&lt;/b&gt; nella modalità proiettore.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; starts a steady stream of electrons; &lt;b&gt;Stop&lt;/b&gt; stops it. The electrons come at regular times: a simplification, since a real source sends them at random moments (see &lt;i&gt;Random arrival times&lt;/i&gt; below).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add 1 el.&lt;/b&gt; sends a single electron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; sends one second&apos;s worth of electrons at once; the time moves on by one second.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear&lt;/b&gt; wipes the screen and sets the time back to 0; a running stream goes on.&lt;/li&gt;&lt;li&gt;The small &lt;b&gt;arrow button&lt;/b&gt; beside &lt;i&gt;Electron flux&lt;/i&gt; raises (upper half) or lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to %2. With one beam blocked only about half of them reach the screen. Hold it down to change the flux quickly.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Time&lt;/i&gt; shows the simulated seconds since the last Clear.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the buttons &lt;b&gt;Run&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Add 1 el.&lt;/b&gt; and &lt;b&gt;Step&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move the focus along all controls, the arrow button included, which Tab skips. On the arrow button, &lt;b&gt;Up&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; raises the flux and &lt;b&gt;Down&lt;/b&gt; lowers it.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menu key&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; or a right click on the screen opens the menu with all of these, saving a picture for printing and About.&lt;/li&gt;&lt;li&gt;In the projector view: &lt;b&gt;Space&lt;/b&gt; runs or stops, &lt;b&gt;S&lt;/b&gt; steps, &lt;b&gt;A&lt;/b&gt; adds one electron, &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; change the flux, &lt;b&gt;Delete&lt;/b&gt; clears, &lt;b&gt;F1&lt;/b&gt; shows this help, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;F11&lt;/b&gt; leaves it.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The intensity profile&lt;/h3&gt;&lt;p&gt;The profile window counts the electrons in narrow strips across the screen and draws the counts as bars: where the bars are high, many electrons arrived. A bar&apos;s height is its count per millimetre of the screen, so the narrower strips at the two edges stand as high as the others; below the bars is the position on the screen in mm. The curve is what the theory expects for the same number of electrons. The more electrons, the closer the bars come to the curve. Its buttons copy the plot, save it as a picture, and save the counts as a table for a spreadsheet.&lt;/p&gt;&lt;p&gt;The window gives the visibility measured from the hits only when the stripes are clearly more than chance: with only a few electrons, chance alone can make stripes that are not there, so the window shows a number only where noise alone would do so less than once in 100000 times. Until then it says that no fringes are detectable yet. The number comes with a range, for example 0.79 ± 0.02: among the screens that show a number, in about two of three the true visibility lies within it. Near 1 the range is lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.&lt;/p&gt;&lt;p&gt;The window also measures the fringe period, the distance from one bright stripe to the next, for example period %4 ± %7 mm, once noise alone would show a period less than once in 1000 times. The ± is one standard error: in about two of three measurements the true period lies between %5 and %6 mm. This is what you measure to find the wavelength: the period divided by the lenses&apos; magnification is λ·L/d.&lt;/p&gt;&lt;h3&gt;The build-up series&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Build-up series&lt;/b&gt; in the screen&apos;s menu takes pictures of one screen as it fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in the famous pictures of this experiment. &lt;b&gt;Start&lt;/b&gt; clears the screen and runs at the flux you set; each picture is taken the moment the screen holds exactly that many electrons, and the stream stops after the last. The pictures then stand side by side in a window, from where you can save them as one picture, or for printing. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt; or a maximise during a series ends it: the pictures taken so far still open side by side.&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the controls, the keys and the tools, in HTML. Name the buttons and menu items by their translated captions, in &lt;b&gt;&lt;/b&gt;. %1 and %2 are the flux&apos;s range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus and plus its error %7. S and A are the keys&apos; letters, the same in every language.</extracomment>
        <translation>&lt;h3&gt;I comandi&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Avvia&lt;/b&gt; fa partire un’emissione regolare di elettroni; &lt;b&gt;Ferma&lt;/b&gt; la interrompe. Gli elettroni arrivano a intervalli regolari: è una semplificazione, perché una sorgente reale li emette in istanti casuali (vedi &lt;i&gt;Tempi di arrivo casuali&lt;/i&gt; più sotto).&lt;/li&gt;&lt;li&gt;&lt;b&gt;1 elettrone&lt;/b&gt; invia un singolo elettrone.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Passo&lt;/b&gt; invia in una volta gli elettroni di un secondo; il tempo avanza di un secondo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Azzera&lt;/b&gt; svuota lo schermo e riporta il tempo a 0; un’emissione in corso continua.&lt;/li&gt;&lt;li&gt;Il piccolo &lt;b&gt;pulsante a freccia&lt;/b&gt; accanto a &lt;i&gt;Flusso&lt;/i&gt; aumenta (metà superiore) o diminuisce (metà inferiore) il flusso, cioè quanti elettroni arrivano su 1 cm² ogni secondo, da %1 a %2. Con un fascio bloccato, solo circa la metà di essi raggiunge lo schermo. Tienilo premuto per cambiare il flusso rapidamente.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Tempo&lt;/i&gt; mostra i secondi simulati dall’ultimo azzeramento.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Tastiera&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; e &lt;b&gt;Maiusc+Tab&lt;/b&gt; passano da un pulsante all’altro: &lt;b&gt;Avvia&lt;/b&gt;, &lt;b&gt;Azzera&lt;/b&gt;, &lt;b&gt;Ferma&lt;/b&gt;, &lt;b&gt;1 elettrone&lt;/b&gt; e &lt;b&gt;Passo&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Invio&lt;/b&gt; o &lt;b&gt;Spazio&lt;/b&gt; preme il pulsante che ha il focus.&lt;/li&gt;&lt;li&gt;I &lt;b&gt;tasti freccia&lt;/b&gt; spostano il focus su tutti i comandi, compreso il pulsante a freccia, che Tab salta. Sul pulsante a freccia, &lt;b&gt;Su&lt;/b&gt; o &lt;b&gt;Spazio&lt;/b&gt; aumentano il flusso e &lt;b&gt;Giù&lt;/b&gt; lo diminuisce.&lt;/li&gt;%3&lt;li&gt;Il &lt;b&gt;tasto Menu&lt;/b&gt;, &lt;b&gt;Maiusc+F10&lt;/b&gt; o un clic destro sullo schermo aprono il menu con tutti questi comandi, più «Salva immagine per la stampa» e «Informazioni su Velmora».&lt;/li&gt;&lt;li&gt;Nella modalità proiettore: &lt;b&gt;Spazio&lt;/b&gt; avvia o ferma, &lt;b&gt;S&lt;/b&gt; fa un passo, &lt;b&gt;A&lt;/b&gt; aggiunge un elettrone, &lt;b&gt;Su&lt;/b&gt; e &lt;b&gt;Giù&lt;/b&gt; cambiano il flusso, &lt;b&gt;Canc&lt;/b&gt; azzera, &lt;b&gt;F1&lt;/b&gt; mostra questa guida, &lt;b&gt;Esc&lt;/b&gt; o &lt;b&gt;F11&lt;/b&gt; la chiude.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Il profilo d’intensità&lt;/h3&gt;&lt;p&gt;La finestra del profilo conta gli elettroni in strette strisce verticali lungo tutta la larghezza dello schermo e disegna i conteggi come barre: dove le barre sono alte, sono arrivati molti elettroni. L’altezza di una barra è il suo conteggio per millimetro di schermo, così le strisce più strette ai due bordi risultano alte quanto le altre; sotto le barre c’è la posizione sullo schermo in mm. La curva è ciò che la teoria prevede per lo stesso numero di elettroni. Più elettroni ci sono, più le barre si avvicinano alla curva. I pulsanti della finestra copiano il grafico, lo salvano come immagine e salvano i conteggi come tabella per un foglio di calcolo.&lt;/p&gt;&lt;p&gt;La finestra dà la visibilità misurata dagli impatti solo quando le frange sono chiaramente più del caso: con pochi elettroni il caso da solo può produrre frange che non esistono, e un numero compare solo dove il rumore da solo ne mostrerebbe uno meno di una volta su 100000. Fino ad allora indica che non sono ancora rilevabili frange. Il numero è dato con un intervallo, per esempio 0,79 ± 0,02: fra gli schermi che mostrano un numero, in circa due su tre la visibilità vera cade al suo interno. Vicino a 1 l’intervallo è asimmetrico, per esempio 0,93 +0,07 −0,20, perché la visibilità non può superare 1.&lt;/p&gt;&lt;p&gt;La finestra misura anche il periodo delle frange, la distanza da una frangia chiara alla successiva, per esempio periodo %4 ± %7 mm, non appena il rumore da solo ne mostrerebbe uno meno di una volta su 1000. Il ± è un errore standard: in circa due misure su tre il periodo vero è compreso tra %5 e %6 mm. È ciò che misuri per trovare la lunghezza d’onda: il periodo diviso per l’ingrandimento delle lenti è λ·L/d.&lt;/p&gt;&lt;h3&gt;La serie di accumulo&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Serie di accumulo&lt;/b&gt; nel menu dello schermo scatta immagini dello stesso schermo mentre si riempie, a numeri di elettroni crescenti scelti da te: per impostazione predefinita 10, 100, 3000, 20000 e 70000, come nelle celebri immagini di questo esperimento. Il pulsante &lt;b&gt;Avvia&lt;/b&gt; azzera lo schermo e invia gli elettroni con il flusso impostato; ogni immagine viene scattata nell’istante in cui lo schermo contiene esattamente quel numero di elettroni, e l’emissione si ferma dopo l’ultima. Le immagini compaiono poi affiancate in una finestra, da cui puoi salvarle come un’unica immagine o per la stampa. &lt;b&gt;Ferma&lt;/b&gt;, &lt;b&gt;Azzera&lt;/b&gt; o la massimizzazione della finestra durante una serie la interrompono: le immagini già scattate si aprono comunque affiancate.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the projector view, &lt;b&gt;P&lt;/b&gt; shows or hides the intensity profile under the picture.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Nella modalità proiettore, &lt;b&gt;P&lt;/b&gt; mostra o nasconde il profilo d’intensità sotto l’immagine.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Without F1, F11 or a Menu key, as on a Chromebook: &lt;b&gt;%1&lt;/b&gt; shows this help, &lt;b&gt;%2&lt;/b&gt; opens and leaves the projector view, &lt;b&gt;%3&lt;/b&gt; opens the screen&apos;s menu.&lt;/li&gt;</source>
        <extracomment>%1, %2 and %3 are keys, such as Ctrl+Shift+H.</extracomment>
        <translation>&lt;li&gt;Senza F1, F11 né tasto Menu, come su un Chromebook: &lt;b&gt;%1&lt;/b&gt; mostra questa guida, &lt;b&gt;%2&lt;/b&gt; apre e chiude la modalità proiettore, &lt;b&gt;%3&lt;/b&gt; apre il menu dello schermo.&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>PageFit</name>
    <message>
        <source>Turn the phone on its side for a larger picture and larger buttons.</source>
        <extracomment>Under the window on a phone held upright, in a browser.</extracomment>
        <translation>Ruota il telefono in orizzontale per avere immagine e pulsanti più grandi.</translation>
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
        <translation>Velmora, simulazione del biprisma elettronico, disegnata come un’unica immagine. Per un lettore di schermo le sue letture e i suoi comandi si trovano subito prima.</translation>
    </message>
    <message>
        <source>Readouts</source>
        <extracomment>The web page&apos;s group of lines a screen reader says as they change.</extracomment>
        <translation>Letture</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The web page&apos;s group of the main window&apos;s buttons and flux, for a screen reader.</extracomment>
        <translation>Comandi</translation>
    </message>
</context>
<context>
    <name>PatternWords</name>
    <message>
        <source>empty</source>
        <extracomment>The detection screen&apos;s pattern as a screen reader says it: no dots at all.</extracomment>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>scattered dots, no pattern yet</source>
        <extracomment>The detection screen&apos;s pattern: a few dots, no stripes to be seen yet.</extracomment>
        <translation>punti sparsi, ancora nessuna figura</translation>
    </message>
    <message>
        <source>stripes begin to show</source>
        <extracomment>The detection screen&apos;s pattern: the interference fringes are starting to appear.</extracomment>
        <translation>cominciano a vedersi le frange</translation>
    </message>
    <message numerus="yes">
        <source>%n bright</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n chiara</numerusform>
            <numerusform>%n chiare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n scura</numerusform>
            <numerusform>%n scure</numerusform>
        </translation>
    </message>
    <message>
        <source>clear stripes: %1 and %2, about %3 mm apart</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes. %1 is &quot;5 bright&quot;, %2 &quot;4 dark&quot;, %3 the distance between two bright fringes in millimetres, &quot;3.4&quot;.</extracomment>
        <translation>frange nitide: %1 e %2, a circa %3 mm l’una dall’altra</translation>
    </message>
    <message>
        <source>no stripes: the dots spread evenly</source>
        <extracomment>The detection screen&apos;s pattern with a beam blocked or marked: no fringes at all.</extracomment>
        <translation>nessuna frangia: i punti si distribuiscono uniformemente</translation>
    </message>
    <message>
        <source>clear stripes</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes, said without their count and spacing while &quot;Predict first&quot; hides them.</extracomment>
        <translation>frange nitide</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Could not save the picture as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile salvare l’immagine come %1: %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Save picture for printing</source>
        <translation>Salva immagine per la stampa</translation>
    </message>
</context>
<context>
    <name>PrintablePicture</name>
    <message>
        <source>%1 · %2 · %3 · screen 1 cm²</source>
        <extracomment>The caption under a picture for printing: %1 the electron count (&quot;5000 electrons&quot;), %2 the time readout, %3 the flux readout; the screen stands for 1 cm².</extracomment>
        <translation>%1 · %2 · %3 · schermo di 1 cm²</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>the printer reported an error</source>
        <translation>la stampante ha segnalato un errore</translation>
    </message>
</context>
<context>
    <name>ProfileExport</name>
    <message>
        <source>Save plot</source>
        <translation>Salva grafico</translation>
    </message>
    <message>
        <source>Could not save the plot as %1: %2</source>
        <translation>Impossibile salvare il grafico come %1: %2</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Salva dati</translation>
    </message>
    <message>
        <source>Could not save the data as %1: %2</source>
        <translation>Impossibile salvare i dati come %1: %2</translation>
    </message>
    <message>
        <source>Velmora intensity profile</source>
        <translation>Profilo d’intensità di Velmora</translation>
    </message>
    <message>
        <source>electrons: %1</source>
        <translation>elettroni: %1</translation>
    </message>
    <message>
        <source>the screen is %1 mm wide; X from its left edge; the bins are whole pixel columns</source>
        <translation>lo schermo è largo %1 mm; X dal bordo sinistro; ogni intervallo comprende colonne intere di pixel</translation>
    </message>
    <message>
        <source>theory: the interference pattern&apos;s mean count in the bin for this many electrons</source>
        <translation>teoria: conteggio medio nell’intervallo secondo la figura d’interferenza, per questo numero di elettroni</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <extracomment>A comment line of the saved table naming the experiment setup behind its counts.</extracomment>
        <translation>apparato: %1</translation>
    </message>
    <message>
        <source>Save data for students</source>
        <translation>Salva dati per gli studenti</translation>
    </message>
    <message>
        <source>electrons_per_mm: the count over the bin&apos;s width; its error: the count&apos;s square root over the width</source>
        <extracomment>A comment line of the saved table on its last two columns.</extracomment>
        <translation>electrons_per_mm: il conteggio diviso per la larghezza dell’intervallo; il suo errore: la radice quadrata del conteggio divisa per la larghezza</translation>
    </message>
</context>
<context>
    <name>ProfileSheet</name>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Salva come PD&amp;F</translation>
    </message>
    <message>
        <source>Save as PDF for st&amp;udents</source>
        <extracomment>On the plot&apos;s menu: the worksheet without the answers, as the students&apos; table.</extracomment>
        <translation>Salva PDF per gli st&amp;udenti</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Sta&amp;mpa…</translation>
    </message>
    <message>
        <source>Print for stude&amp;nts…</source>
        <translation>Stampa per gli stude&amp;nti…</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The Close button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Annulla</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it and does nothing.</extracomment>
        <translation>Annulla</translation>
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
        <translation>Flusso = %1 elettroni/(s·cm²)</translation>
    </message>
    <message>
        <source>1 electron</source>
        <extracomment>A count of electrons, on its own or in longer texts: the window titles, picture captions, the file names offered.</extracomment>
        <translation>1 elettrone</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons</source>
        <extracomment>A count of electrons other than one; %n is the number.</extracomment>
        <translation>
            <numerusform>%n elettrone</numerusform>
            <numerusform>%n elettroni</numerusform>
        </translation>
    </message>
    <message>
        <source>no fringes detectable yet (1 electron)</source>
        <extracomment>Shown instead of the fringe visibility while the hits cannot yet be told from a screen without fringes (a statistical test at a false-alarm rate of 1e-5).</extracomment>
        <translation>frange non ancora rilevabili (1 elettrone)</translation>
    </message>
    <message numerus="yes">
        <source>no fringes detectable yet (%n electrons)</source>
        <extracomment>As &quot;no fringes detectable yet (1 electron)&quot;, for other counts; %n is the count.</extracomment>
        <translation>
            <numerusform>frange non ancora rilevabili (%n elettrone)</numerusform>
            <numerusform>frange non ancora rilevabili (%n elettroni)</numerusform>
        </translation>
    </message>
    <message>
        <source>visibility %1 (theory %2)</source>
        <extracomment>The measured fringe visibility with its 68 % interval, &quot;0.799 ± 0.004&quot;, or &quot;0.93 +0.07 −0.20&quot; where the interval is lopsided (near 0 or 1), and the theory&apos;s value, &quot;0.80&quot;. Visibility (contrast) is (Imax − Imin)/(Imax + Imin).</extracomment>
        <translation>visibilità %1 (teoria %2)</translation>
    </message>
    <message>
        <source>Time: 1 second</source>
        <extracomment>What a screen reader says for the time label.</extracomment>
        <translation>Tempo: 1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n seconds</source>
        <extracomment>What a screen reader says for the time label; %n is the simulated time in seconds.</extracomment>
        <translation>
            <numerusform>Tempo: %n secondo</numerusform>
            <numerusform>Tempo: %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Electron flux: 1 electron per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label: the units in words, no abbreviations.</extracomment>
        <translation>Flusso di elettroni: 1 elettrone al secondo per centimetro quadrato</translation>
    </message>
    <message numerus="yes">
        <source>Electron flux: %n electrons per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label; %n is the flux.</extracomment>
        <translation>
            <numerusform>Flusso di elettroni: %n elettrone al secondo per centimetro quadrato</numerusform>
            <numerusform>Flusso di elettroni: %n elettroni al secondo per centimetro quadrato</numerusform>
        </translation>
    </message>
    <message>
        <source>The area of the image is 1 square centimetre</source>
        <extracomment>What a screen reader says for the label &quot;The area of the image is 1 cm^2&quot;.</extracomment>
        <translation>L’area dell’immagine è di 1 centimetro quadrato</translation>
    </message>
    <message>
        <source>1 electron on the screen</source>
        <extracomment>The detection screen&apos;s tooltip and what a screen reader says of it.</extracomment>
        <translation>1 elettrone sullo schermo</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons on the screen</source>
        <extracomment>The detection screen&apos;s tooltip; %n is the number of electrons on it.</extracomment>
        <translation>
            <numerusform>%n elettrone sullo schermo</numerusform>
            <numerusform>%n elettroni sullo schermo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tabelle CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupDescription</name>
    <message>
        <source>right beam blocked</source>
        <extracomment>The right beam is stopped, so only the left one reaches the screen.</extracomment>
        <translation>fascio destro bloccato</translation>
    </message>
    <message>
        <source>left beam blocked</source>
        <extracomment>The left beam is stopped, so only the right one reaches the screen.</extracomment>
        <translation>fascio sinistro bloccato</translation>
    </message>
    <message>
        <source>which-way marked</source>
        <extracomment>A which-way detector marks which side of the biprism each electron passed.</extracomment>
        <translation>percorso marcato</translation>
    </message>
    <message numerus="yes">
        <source>%n fringes</source>
        <extracomment>The number of fringe periods across the screen, set by the biprism voltage.</extracomment>
        <translation>
            <numerusform>%n frangia</numerusform>
            <numerusform>%n frange</numerusform>
        </translation>
    </message>
    <message>
        <source>coherence %1</source>
        <extracomment>The fringes&apos; modulation V set by the source&apos;s size: 1 fully coherent, 0 no fringes.</extracomment>
        <translation>coerenza %1</translation>
    </message>
    <message>
        <source>random arrivals</source>
        <extracomment>The electrons arrive at random times (a Poisson process), not a fixed count a tick.</extracomment>
        <translation>arrivi casuali</translation>
    </message>
    <message>
        <source>standard setup</source>
        <translation>apparato standard</translation>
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
        <translation>&lt;h3&gt;Esperimenti&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Apparato sperimentale…&lt;/b&gt; nel menu dello schermo apre un piccolo pannello in cui puoi bloccare un fascio, marcare il percorso degli elettroni, cambiare la tensione del biprisma o le dimensioni della sorgente, oppure far arrivare gli elettroni in istanti casuali. Una modifica vale dal prossimo elettrone in poi: i punti già presenti restano fino ad Azzera, così uno stesso schermo può raccogliere gli elettroni di due apparati, uno dopo l’altro. La finestra del profilo indica allora da quali apparati provengono i suoi elettroni, e il suo pulsante &lt;b&gt;Mantieni come riferimento&lt;/b&gt; conserva l’istogramma così com’è sotto forma di contorno, anche dopo Azzera e le modifiche dell’apparato, per confrontarlo con la misura successiva. &lt;b&gt;Apparato standard&lt;/b&gt; riporta tutto alle impostazioni iniziali.&lt;/p&gt;&lt;h4&gt;Un fascio bloccato&lt;/h4&gt;&lt;p&gt;Scegli &lt;i&gt;Solo il fascio sinistro&lt;/i&gt; o &lt;i&gt;Solo il fascio destro&lt;/i&gt; e premi Avvia. Arrivano circa la metà degli elettroni rispetto ai due fasci, e non ci sono frange: gli elettroni si distribuiscono uniformemente sullo schermo. L’otturatore ferma tutti gli elettroni che intercetta, cioè la metà; quelli che passano hanno seguito un solo percorso, e un’onda da sola non ha niente con cui interferire. (Il programma idealizza il singolo fascio come uniforme su tutto lo schermo.) In una frangia scura i due fasci insieme portano %1 volte il numero medio di elettroni, un fascio da solo %2 volte.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Per la classe:&lt;/i&gt; dove si trovano le frange scure, aprire il secondo percorso dà più elettroni o meno?&lt;/p&gt;&lt;h4&gt;Quale percorso?&lt;/h4&gt;&lt;p&gt;Scegli &lt;i&gt;Entrambi i fasci, marcati da un rivelatore di percorso&lt;/i&gt;. Arrivano tutti gli elettroni, tanti quanti con i due fasci aperti, ma le frange sono sparite. Ora ogni elettrone porta un segno del lato da cui è passato, quindi i due percorsi si possono distinguere, e percorsi distinguibili non interferiscono: gli elettroni dei due fasci semplicemente si sommano.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Per la classe:&lt;/i&gt; nulla ferma gli elettroni, eppure le frange svaniscono. Che cosa è cambiato?&lt;/p&gt;&lt;h4&gt;La tensione del biprisma&lt;/h4&gt;&lt;p&gt;Scegli una tensione: più è alta, più le frange sono numerose e fitte. Il campo del filo devia ciascun fascio di un angolo che cresce con la tensione, quindi le due sorgenti virtuali da cui i fasci sembrano provenire si allontanano: la loro distanza d cresce in proporzione alla tensione. L’interfrangia vale λ·L/d, ingrandita sullo schermo dalle lenti, quindi diminuisce quando la tensione aumenta: alla tensione standard ci sono %3 frange distanti %4 mm, a tensione doppia %5 frange distanti %6 mm. Lo schermo resta sempre nella zona in cui i due fasci si sovrappongono.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Per la classe:&lt;/i&gt; se raddoppiamo la tensione, a che distanza si trovano le frange?&lt;/p&gt;&lt;h4&gt;Coerenza: le dimensioni della sorgente&lt;/h4&gt;&lt;p&gt;Scegli le dimensioni della sorgente. Una sorgente puntiforme produce una figura con le frange scure nere (visibilità 1,0); più la sorgente è grande, più le frange sbiadiscono, finché una sorgente molto grande le cancella del tutto (0). Ogni punto della sorgente produce la propria figura, un po’ spostata rispetto a quelle dei punti vicini; più queste figure sono sparpagliate, più le frange chiare delle une riempiono le frange scure delle altre. La visibilità nella finestra del profilo lo misura. (In un microscopio reale anche la tensione sbiadisce le frange; qui i due effetti sono separati, così ne cambi uno alla volta.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Per la classe:&lt;/i&gt; con una sorgente così grande che le frange sono sparite, aspettare più elettroni le farebbe tornare?&lt;/p&gt;&lt;h4&gt;Tempi di arrivo casuali&lt;/h4&gt;&lt;p&gt;In &lt;i&gt;Tempi di arrivo&lt;/i&gt; scegli &lt;i&gt;casuali&lt;/i&gt;, imposta un flusso basso e premi Avvia. Gli elettroni non arrivano più a ritmo regolare: a volte due ravvicinati, a volte dopo una lunga pausa. Ognuno lascia la sorgente per conto suo, in un istante che nulla decide in anticipo: un processo di Poisson. Ognuno compare sullo schermo nel proprio istante; il numero di elettroni in un secondo è casuale, in media il flusso. Il pulsante &lt;b&gt;1 elettrone&lt;/b&gt; ne invia sempre esattamente uno.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Per la classe:&lt;/i&gt; se gli elettroni arrivano uno alla volta in istanti casuali, come fanno le frange a formarsi lo stesso?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>&amp;Both beams (standard)</source>
        <extracomment>The biprism&apos;s two beams, left and right of its wire, both reaching the screen.</extracomment>
        <translation>&amp;Entrambi i fasci (standard)</translation>
    </message>
    <message>
        <source>The two beams overlap on the screen and interfere</source>
        <translation>I due fasci si sovrappongono sullo schermo e interferiscono</translation>
    </message>
    <message>
        <source>&amp;Left beam only (right beam blocked)</source>
        <extracomment>A blocker stops the beam right of the wire; the left one alone reaches the screen.</extracomment>
        <translation>Solo il fascio &amp;sinistro (fascio destro bloccato)</translation>
    </message>
    <message>
        <source>A blocker stops the right beam: half the electrons</source>
        <translation>Un otturatore ferma il fascio destro: metà degli elettroni</translation>
    </message>
    <message>
        <source>&amp;Right beam only (left beam blocked)</source>
        <extracomment>A blocker stops the beam left of the wire; the right one alone reaches the screen.</extracomment>
        <translation>Solo il fascio &amp;destro (fascio sinistro bloccato)</translation>
    </message>
    <message>
        <source>A blocker stops the left beam: half the electrons</source>
        <translation>Un otturatore ferma il fascio sinistro: metà degli elettroni</translation>
    </message>
    <message>
        <source>Both beams, &amp;marked by a which-way detector</source>
        <extracomment>Both beams reach the screen, but a which-way detector marks which side of the wire each electron passed, so the beams no longer interfere.</extracomment>
        <translation>Entrambi i fasci, &amp;marcati da un rivelatore di percorso</translation>
    </message>
    <message>
        <source>Each electron is marked with the side it passed: all of them arrive, no interference</source>
        <translation>Ogni elettrone è marcato con il lato da cui è passato: arrivano tutti, nessuna interferenza</translation>
    </message>
    <message>
        <source>point source</source>
        <extracomment>The electron source&apos;s size, which sets how far the fringes are washed out.</extracomment>
        <translation>sorgente puntiforme</translation>
    </message>
    <message>
        <source>small source</source>
        <translation>sorgente piccola</translation>
    </message>
    <message>
        <source>medium source</source>
        <translation>sorgente media</translation>
    </message>
    <message>
        <source>large source</source>
        <translation>sorgente grande</translation>
    </message>
    <message>
        <source>very large source</source>
        <translation>sorgente molto grande</translation>
    </message>
    <message numerus="yes">
        <source>×%1 — %n fringes, %2 mm apart</source>
        <extracomment>The biprism voltage relative to the standard one, the number of fringe periods across the screen it gives, and their spacing on the screen.</extracomment>
        <translation>
            <numerusform>×%1 — %n frangia di %2 mm</numerusform>
            <numerusform>×%1 — %n frange distanti %2 mm</numerusform>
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
        <translation>%1 — visibilità %2</translation>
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
        <translation>Serie di accumulo</translation>
    </message>
    <message>
        <source>A picture of the screen at each of these &amp;electron counts:</source>
        <translation>Un’immagine dello schermo per ciascuno di questi &amp;numeri di elettroni:</translation>
    </message>
    <message>
        <source>Electron counts</source>
        <translation>Numeri di elettroni</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the build-up series.</extracomment>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>The screen shows %1. A build-up series starts on a blank screen: clear it now?</source>
        <translation>Sullo schermo: %1. Una serie di accumulo parte da uno schermo vuoto: azzerarlo ora?</translation>
    </message>
    <message>
        <source>Clear and &amp;start</source>
        <translation>Azzera e &amp;avvia</translation>
    </message>
    <message>
        <source>Rising from left to right, from %1 to %2, separated by commas, each written without thousands separators (3000, not 3,000). Start clears the screen as Clear does and runs at the current flux; the run stops at the last count.</source>
        <extracomment>%1 and %2 are the smallest and largest counts. Name the Clear button by its caption. A thousands separator (a comma, a point or a space) splits a count in two, so the example shows the separator your language writes.</extracomment>
        <translation>Crescenti da sinistra a destra, da %1 a %2, separati da virgole e senza separatore delle migliaia (3000, non 3.000). «Avvia» azzera lo schermo come fa «Azzera» e invia gli elettroni con il flusso attuale; l’emissione si ferma all’ultimo numero.</translation>
    </message>
</context>
<context>
    <name>TBuildUpView</name>
    <message>
        <source>Build-up series</source>
        <translation>Serie di accumulo</translation>
    </message>
    <message>
        <source>Pictures of the screen at %1 electrons</source>
        <extracomment>What a screen reader says of the pictures; %1 lists the counts, &quot;10, 100, 3000&quot;.</extracomment>
        <translation>Immagini dello schermo con %1 elettroni</translation>
    </message>
</context>
<context>
    <name>TBuildUpWindow</name>
    <message>
        <source>Velmora — build-up series</source>
        <translation>Velmora — serie di accumulo</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Saves the pictures side by side as one PNG.</extracomment>
        <translation>&amp;Salva…</translation>
    </message>
    <message>
        <source>Save for &amp;printing…</source>
        <extracomment>Saves them inverted (black dots on white), each with its readouts.</extracomment>
        <translation>Salva per la s&amp;tampa…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Detection screen</source>
        <extracomment>The black area where the electrons arrive, as a screen reader names it.</extracomment>
        <translation>Schermo di rivelazione</translation>
    </message>
    <message>
        <source>The area of the image is 1 cm^2</source>
        <extracomment>The label above the detection screen, at its left; it must end before the time label.</extracomment>
        <translation>L’area dell’immagine è di 1 cm²</translation>
    </message>
    <message>
        <source>Electron flux</source>
        <extracomment>The arrow button that raises and lowers the flux, as a screen reader names it.</extracomment>
        <translation>Flusso di elettroni</translation>
    </message>
    <message>
        <source>Add 1 el.</source>
        <extracomment>A button 107 pixels wide: sends one electron. Shorten as &quot;el.&quot; does.</extracomment>
        <translation>1 elettrone</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).</extracomment>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A button 75 pixels wide: starts the stream of electrons.</extracomment>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A button 75 pixels wide: stops the stream of electrons.</extracomment>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide: blanks the detection screen and sets the time to zero.</extracomment>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Add one electron</source>
        <translation>Aggiungi un elettrone</translation>
    </message>
    <message>
        <source>Sends a single electron to the screen</source>
        <translation>Invia un singolo elettrone sullo schermo</translation>
    </message>
    <message>
        <source>Step one second</source>
        <translation>Avanza di un secondo</translation>
    </message>
    <message>
        <source>Adds one simulated second of electrons at once</source>
        <translation>Aggiunge in una volta gli elettroni di un secondo simulato</translation>
    </message>
    <message>
        <source>Starts the stream of electrons</source>
        <translation>Avvia l’emissione di elettroni</translation>
    </message>
    <message>
        <source>Stops the stream of electrons</source>
        <translation>Ferma l’emissione di elettroni</translation>
    </message>
    <message>
        <source>Blanks the screen and sets the time to zero</source>
        <translation>Svuota lo schermo e riporta il tempo a zero</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Timer disponibili insufficienti</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <extracomment>The screen menu&apos;s submenu that lists the languages.</extracomment>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <extracomment>The first item of the Language submenu: the language of the computer&apos;s own settings.</extracomment>
        <translation>Lingua del &amp;sistema</translation>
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
        <translation>&amp;Lettera US…</translation>
    </message>
</context>
<context>
    <name>TProfilePlot</name>
    <message>
        <source>Intensity profile</source>
        <extracomment>The plot as a screen reader names it.</extracomment>
        <translation>Profilo d’intensità</translation>
    </message>
    <message>
        <source>X on the detection screen (mm)</source>
        <extracomment>The horizontal axis&apos;s title: the position across the detection screen in millimetres.</extracomment>
        <translation>X sullo schermo di rivelazione (mm)</translation>
    </message>
    <message>
        <source>electrons per mm</source>
        <extracomment>The vertical axis&apos;s title: the bars&apos; heights, electrons per millimetre of the screen.</extracomment>
        <translation>elettroni per mm</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>The legend&apos;s name for the bars: the electrons counted (detector hits).</extracomment>
        <translation>impatti</translation>
    </message>
</context>
<context>
    <name>TProfileWindow</name>
    <message>
        <source>Velmora — intensity profile</source>
        <extracomment>The profile window&apos;s title.</extracomment>
        <translation>Velmora — profilo d’intensità</translation>
    </message>
    <message>
        <source>theory: each setup&apos;s pattern for its electrons, added</source>
        <extracomment>The legend of the expected curve of a screen whose electrons came from several setups: each setup&apos;s own pattern for the electrons it gave, added up.</extracomment>
        <translation>teoria: somma delle figure di ogni apparato per i suoi elettroni</translation>
    </message>
    <message>
        <source>theory N/W: no fringes</source>
        <extracomment>The legend of the expected curve where the electrons spread evenly, without fringes.</extracomment>
        <translation>teoria N/W: nessuna frangia</translation>
    </message>
    <message>
        <source>theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</source>
        <extracomment>The legend&apos;s name for the curve: N electrons on a screen W wide, x across it, the bright zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes. Translate &quot;theory&quot; only.</extracomment>
        <translation>teoria (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</translation>
    </message>
    <message>
        <source>no fringes (%1; none expected)</source>
        <extracomment>Said where the setup (a blocked beam, a which-way marker, a very large source) makes no fringes at all, so more electrons will not bring them. %1 is the electron count, &quot;5000 electrons&quot;.</extracomment>
        <translation>nessuna frangia (%1; non se ne attendono)</translation>
    </message>
    <message>
        <source>N = %1 electrons, W = %2 mm</source>
        <comment>several setups</comment>
        <extracomment>Under the legend: N is the sum of the electrons each setup gave, as &quot;498 + 502&quot;; %2 the screen&apos;s width W in mm.</extracomment>
        <translation>N = %1 elettroni, W = %2 mm</translation>
    </message>
    <message>
        <source>N = 1 electron, W = %1 mm</source>
        <extracomment>Under the legend: what N and W in the curve&apos;s formula stand for now.</extracomment>
        <translation>N = 1 elettrone, W = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>N = %n electrons, W = %1 mm</source>
        <extracomment>Under the legend, for N other than one; %n is N, %1 the screen&apos;s width W in mm.</extracomment>
        <translation>
            <numerusform>N = %n elettrone, W = %1 mm</numerusform>
            <numerusform>N = %n elettroni, W = %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>&amp;Copia grafico</translation>
    </message>
    <message>
        <source>Copies the plot to the clipboard as a picture</source>
        <translation>Copia il grafico negli appunti come immagine</translation>
    </message>
    <message>
        <source>&amp;Save plot…</source>
        <translation>&amp;Salva grafico…</translation>
    </message>
    <message>
        <source>Saves the plot as a PNG picture</source>
        <translation>Salva il grafico come immagine PNG</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Salva &amp;dati…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts and the theory as a CSV table for a spreadsheet</source>
        <translation>Salva i conteggi per intervallo e la teoria come tabella CSV per un foglio di calcolo</translation>
    </message>
    <message>
        <source>Remove &amp;reference</source>
        <extracomment>The reference is a histogram kept as an outline, to compare a later run against.</extracomment>
        <translation>Rimuovi &amp;riferimento</translation>
    </message>
    <message>
        <source>Keep as &amp;reference</source>
        <translation>Mantieni come &amp;riferimento</translation>
    </message>
    <message>
        <source>Removes the outline of the kept histogram</source>
        <translation>Rimuove il contorno dell’istogramma conservato</translation>
    </message>
    <message>
        <source>Keeps the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against</source>
        <translation>Conserva l’istogramma così com’è sotto forma di contorno, anche dopo Azzera e le modifiche dell’apparato, per confrontarlo con la misura successiva</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run.</extracomment>
        <translation>riferimento: %1</translation>
    </message>
    <message>
        <source>no fringes (none expected)</source>
        <extracomment>The profile&apos;s headline, after the electron count, where the setup makes no fringes at all (a blocked beam, a which-way marker, a very large source).</extracomment>
        <translation>nessuna frangia (non se ne attendono)</translation>
    </message>
    <message>
        <source>no fringes detectable yet</source>
        <extracomment>The profile&apos;s headline, after the electron count, while the hits cannot yet be told from a screen without fringes.</extracomment>
        <translation>frange non ancora rilevabili</translation>
    </message>
    <message>
        <source>period %1 mm</source>
        <extracomment>The fringe period measured from the hits, with its standard error: &quot;3.45 ± 0.02&quot;; mm is millimetres. The distance from one bright fringe to the next on the screen.</extracomment>
        <translation>periodo %1 mm</translation>
    </message>
    <message>
        <source>Save data for s&amp;tudents…</source>
        <extracomment>On the plot&apos;s menu: the saved table without the answers, for a worksheet.</extracomment>
        <translation>Salva dati per gli s&amp;tudenti…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts alone, without the measured visibility and period, the theory or the setup, for a worksheet</source>
        <translation>Salva solo i conteggi per intervallo, senza visibilità e periodo misurati, teoria o configurazione, per una scheda di lavoro</translation>
    </message>
    <message>
        <source>reference: %1, scaled to %2</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run, drawn for the electrons on the screen now: &quot;reference: 20000 electrons, scaled to 20 electrons&quot;.</extracomment>
        <translation>riferimento: %1, in scala per %2</translation>
    </message>
    <message>
        <source>Re&amp;veal the answers</source>
        <extracomment>A button of the profile while &quot;Predict first&quot; hides the theory and the measured numbers: shows them again, in every window.</extracomment>
        <translation>&amp;Mostra le soluzioni</translation>
    </message>
</context>
<context>
    <name>TProjectorView</name>
    <message>
        <source>● Running</source>
        <extracomment>The projector view&apos;s running state, in large letters at the top right; keep the sign.</extracomment>
        <translation>● In corso</translation>
    </message>
    <message>
        <source>■ Stopped</source>
        <translation>■ Fermo</translation>
    </message>
    <message>
        <source>Velmora — projector view</source>
        <extracomment>The projector view&apos;s title, which the task bar shows.</extracomment>
        <translation>Velmora — modalità proiettore</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Modalità proiettore</translation>
    </message>
</context>
<context>
    <name>TSetupPanel</name>
    <message>
        <source>Velmora — experiment setup</source>
        <translation>Velmora — apparato sperimentale</translation>
    </message>
    <message>
        <source>Beams</source>
        <extracomment>Which of the biprism&apos;s two beams reach the detection screen.</extracomment>
        <translation>Fasci</translation>
    </message>
    <message>
        <source>Biprism voltage</source>
        <extracomment>The voltage on the biprism&apos;s wire; a higher one bends the beams more.</extracomment>
        <translation>Tensione del biprisma</translation>
    </message>
    <message>
        <source>A higher voltage gives more fringes, closer together</source>
        <translation>Una tensione più alta dà frange più numerose e più fitte</translation>
    </message>
    <message>
        <source>Biprism &amp;voltage:</source>
        <extracomment>The form&apos;s label before the voltage&apos;s choices.</extracomment>
        <translation>&amp;Tensione del biprisma:</translation>
    </message>
    <message>
        <source>Coherence, by the source&apos;s size</source>
        <extracomment>How coherent the electrons are, set by the source&apos;s size.</extracomment>
        <translation>Coerenza, secondo le dimensioni della sorgente</translation>
    </message>
    <message>
        <source>A larger source washes the fringes out</source>
        <translation>Una sorgente più grande fa sbiadire le frange</translation>
    </message>
    <message>
        <source>&amp;Coherence:</source>
        <translation>&amp;Coerenza:</translation>
    </message>
    <message>
        <source>regular: the flux&apos;s count every tick (standard)</source>
        <extracomment>Arrivals at a steady beat: each timer tick brings the count the flux gives.</extracomment>
        <translation>regolari: a ogni scatto del timer il numero dato dal flusso (standard)</translation>
    </message>
    <message>
        <source>random: a Poisson process at the flux</source>
        <extracomment>Arrivals at random times, a Poisson process at the set flux.</extracomment>
        <translation>casuali: un processo di Poisson al flusso impostato</translation>
    </message>
    <message>
        <source>Arrival times</source>
        <extracomment>When the electrons arrive at the screen: at a steady beat or at random.</extracomment>
        <translation>Tempi di arrivo</translation>
    </message>
    <message>
        <source>Random times show the electrons&apos; arrivals as chance</source>
        <translation>I tempi casuali mostrano che l’arrivo degli elettroni è questione di caso</translation>
    </message>
    <message>
        <source>&amp;Arrival times:</source>
        <translation>Tempi di &amp;arrivo:</translation>
    </message>
    <message>
        <source>&amp;Standard setup</source>
        <extracomment>Puts every choice back to the standard experiment.</extracomment>
        <translation>A&amp;pparato standard</translation>
    </message>
    <message>
        <source>Both beams, the standard voltage and source, regular arrivals</source>
        <translation>Entrambi i fasci, tensione e sorgente standard, arrivi regolari</translation>
    </message>
</context>
<context>
    <name>TVolumeMenu</name>
    <message>
        <source>Sou&amp;nd (no audio device)</source>
        <extracomment>Menu item, checked while each electron is heard as a click.</extracomment>
        <translation>S&amp;uono (nessun dispositivo audio)</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>S&amp;uono</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <extracomment>The screen menu&apos;s submenu with the loudness of the clicks.</extracomment>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <extracomment>Items of the Volume submenu, from the softest to the loudest.</extracomment>
        <translation>&amp;Basso</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>M&amp;edio</translation>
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
        <translation>&amp;Copia immagine</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Salva immagine…</translation>
    </message>
    <message>
        <source>Save picture for &amp;printing…</source>
        <extracomment>Menu item: saves the picture inverted (black dots on white) with a caption.</extracomment>
        <translation>Salva immagine per la s&amp;tampa…</translation>
    </message>
    <message>
        <source>&amp;Experiment setup…</source>
        <extracomment>Menu item: opens the panel that chooses the beams, the biprism voltage, the source&apos;s coherence and the arrival times.</extracomment>
        <translation>&amp;Apparato sperimentale…</translation>
    </message>
    <message>
        <source>&amp;Intensity profile</source>
        <extracomment>Menu item: opens the window with the histogram of the hits across the screen.</extracomment>
        <translation>&amp;Profilo d’intensità</translation>
    </message>
    <message>
        <source>&amp;Build-up series…</source>
        <extracomment>Menu item: pictures of one screen at growing electron counts.</extracomment>
        <translation>Se&amp;rie di accumulo…</translation>
    </message>
    <message>
        <source>Projector &amp;view</source>
        <extracomment>Menu item: the detection screen full screen, for a projector.</extracomment>
        <translation>&amp;Modalità proiettore</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni su Velmora</translation>
    </message>
    <message>
        <source>Picture &amp;type</source>
        <extracomment>Submenu, and the build-up series dialog&apos;s choice: whether the pictures show the dots as the screen does, or the exposure, each pixel as bright as the electrons that hit it.</extracomment>
        <translation>Tip&amp;o di immagine</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <extracomment>A picture&apos;s look: a white dot for each electron, as the screen shows them.</extracomment>
        <translation>&amp;Punti</translation>
    </message>
    <message>
        <source>E&amp;xposure</source>
        <extracomment>A picture&apos;s look: each pixel as bright as the electrons that hit it, as on a film.</extracomment>
        <translation>&amp;Esposizione</translation>
    </message>
    <message>
        <source>Predict &amp;first</source>
        <extracomment>Menu item, a switch: hides the theory curve, the measured numbers and the teacher&apos;s notes so that the students predict the pattern before they see the answers.</extracomment>
        <translation>Pr&amp;evedi prima</translation>
    </message>
    <message>
        <source>Reveal the ans&amp;wers</source>
        <extracomment>Menu item: shows again everything &quot;Predict first&quot; hides, in every window.</extracomment>
        <translation>Mostra le soluzio&amp;ni</translation>
    </message>
</context>
<context>
    <name>TeacherNotes</name>
    <message>
        <source>&lt;h3&gt;Notes for the teacher&lt;/h3&gt;&lt;p&gt;The answers to the questions &lt;i&gt;For the class&lt;/i&gt; on the Help page, with the numbers behind them. The Help page itself gives no answers, so it can be shown or handed out to the students as it is.&lt;/p&gt;&lt;h4&gt;The numbers of the standard experiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe periods across its %12 mm.&lt;/li&gt;&lt;li&gt;Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average number of electrons; one beam alone gives %16 times the average everywhere.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Fewer. With one beam a dark stripe gets %16 times the average, with both beams only %15 times, while a bright stripe gets %14 times. Opening the second path takes electrons away from the dark stripes and brings them to the bright ones; over the whole screen twice as many arrive. It is the two waves that add, not the two beams&apos; counts: the chance of a hit follows the square of their sum.&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;The paths can now be told apart. Nothing stops or slows the electrons, but each one carries a record of the side it passed, and paths that can be told apart do not interfere, whether or not anyone reads the record. The two beams&apos; counts then simply add: %16 + %16 times the average everywhere, all the electrons and no fringes.&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing is %21 mm, %22 periods.&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;No. The source sets the visibility, not the number of electrons: every electron lands by the same washed-out pattern. More electrons only measure the visibility more precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it ten times smaller. Where the source washes the fringes out altogether, the profile says that none are expected.&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Where an electron lands depends only on its own wave, not on when it comes or on the others: there is only one in the apparatus at a time, so each interferes only with itself. Regular or random, the same pattern builds up. At random times the number in one second follows a Poisson distribution, on average the flux and spread by about its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between electrons last 1 s on average.&lt;/p&gt;</source>
        <extracomment>The help&apos;s page for the teacher, in HTML: the answers to the questions &quot;For the class&quot; of the help&apos;s sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the screen in mm, %11 the number of fringes, %12 the screen&apos;s width in mm, %13 the visibility, %14 and %15 a bright and a dark stripe&apos;s share of the average, %16 one beam&apos;s share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage, %21 and %22 the spacing and fringes at half the voltage.</extracomment>
        <translation>&lt;h3&gt;Note per l’insegnante&lt;/h3&gt;&lt;p&gt;Le risposte alle domande &lt;i&gt;Per la classe&lt;/i&gt; della pagina Guida, con i numeri che le sostengono. La pagina Guida non dà risposte, quindi si può mostrare o distribuire così com’è agli studenti.&lt;/p&gt;&lt;h4&gt;I numeri dell’esperimento standard&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Elettroni da %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Sorgente–biprisma %4 mm, ciascun fascio deviato di %5 µrad, sorgenti virtuali distanti d = %6 µm, L = %7 mm; λ·L/d = %8 µm, ingrandito %9 volte: %10 mm sullo schermo, %11 periodi di frange sui suoi %12 mm.&lt;/li&gt;&lt;li&gt;Visibilità %13: una frangia chiara riceve %14 volte, una scura %15 volte il numero medio di elettroni; un solo fascio dà ovunque %16 volte la media.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Un fascio bloccato&lt;/h4&gt;&lt;p&gt;Meno. Con un solo fascio una frangia scura riceve %16 volte la media; con entrambi solo %15 volte, mentre una frangia chiara ne riceve %14 volte. Aprire il secondo percorso toglie elettroni alle frange scure e li porta a quelle chiare; su tutto lo schermo ne arrivano il doppio. Si sommano le due onde, non i conteggi dei due fasci: la probabilità di impatto segue il quadrato della loro somma.&lt;/p&gt;&lt;h4&gt;Quale percorso?&lt;/h4&gt;&lt;p&gt;Ora i percorsi si possono distinguere. Nulla ferma o rallenta gli elettroni, ma ciascuno porta una traccia del lato da cui è passato, e percorsi distinguibili non interferiscono, che qualcuno legga la traccia o no. I conteggi dei due fasci allora si sommano semplicemente: %16 + %16 volte la media ovunque, tutti gli elettroni e nessuna frangia.&lt;/p&gt;&lt;h4&gt;La tensione del biprisma&lt;/h4&gt;&lt;p&gt;A distanza dimezzata. A tensione doppia ciascun fascio è deviato di %17 µrad, le sorgenti virtuali distano %18 µm e l’interfrangia λ·L/d si dimezza: %19 mm sullo schermo invece di %10 mm, %20 periodi invece di %11. A metà tensione l’interfrangia è %21 mm, %22 periodi.&lt;/p&gt;&lt;h4&gt;Coerenza: le dimensioni della sorgente&lt;/h4&gt;&lt;p&gt;No. È la sorgente a fissare la visibilità, non il numero di elettroni: ogni elettrone arriva secondo la stessa figura sbiadita. Più elettroni misurano solo la visibilità con più precisione; il suo errore diminuisce come 1/√N, quindi cento volte più elettroni lo rendono dieci volte più piccolo. Dove la sorgente cancella del tutto le frange, il profilo indica che non se ne attendono.&lt;/p&gt;&lt;h4&gt;Tempi di arrivo casuali&lt;/h4&gt;&lt;p&gt;Dove cade un elettrone dipende solo dalla sua onda, non da quando arriva né dagli altri: nell’apparato ce n’è uno solo alla volta, quindi ciascuno interferisce solo con se stesso. Regolari o casuali, si forma la stessa figura. Con tempi casuali il numero di elettroni in un secondo segue una distribuzione di Poisson: in media il flusso, con una dispersione di circa la sua radice quadrata (con un flusso di 100, circa 100 ± 10); con un flusso di 1 le pause tra gli elettroni durano in media 1 s.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>the pages could not be made</source>
        <translation>impossibile creare le pagine</translation>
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
        <translation>Impossibile salvare il PDF come %1: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <extracomment>An error box&apos;s text: %1 is the reason printing failed.</extracomment>
        <translation>Impossibile stampare: %1</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <extracomment>Menu item and button: a submenu of paper sizes follows.</extracomment>
        <translation>Salva come P&amp;DF</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <extracomment>Menu item and button: prints through the system&apos;s print dialog.</extracomment>
        <translation>Stampa &amp;foglio…</translation>
    </message>
</context>
</TS>
