<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Electron biprism simulation: interference fringes from single electron hits.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Velmora developers&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;the GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (built with Qt %4)&lt;/p&gt;</source>
        <extracomment>The About box&apos;s text, in HTML. %1 is the program&apos;s name, %2 its version, %3 and %4 Qt&apos;s versions. The licence&apos;s name and the link stay as they are.</extracomment>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Simulación del biprisma de electrones: franjas de interferencia a partir de impactos de electrones individuales.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Los desarrolladores de Velmora&lt;/p&gt;&lt;p&gt;Licencia: GPL-3.0-or-later. %1 es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU (GNU General Public License) publicada por la Free Software Foundation, ya sea la versión 3 de la Licencia o (a su elección) cualquier versión posterior. Se distribuye SIN NINGUNA GARANTÍA. Consulte &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;la GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (compilado con Qt %4)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Flux up</source>
        <extracomment>The upper and lower halves of the flux&apos;s arrow button, as a screen reader names them.</extracomment>
        <translation>Aumentar el flujo</translation>
    </message>
    <message>
        <source>Flux down</source>
        <translation>Disminuir el flujo</translation>
    </message>
    <message>
        <source>Raises the electron flux one step</source>
        <translation>Aumenta el flujo de electrones un escalón</translation>
    </message>
    <message>
        <source>Lowers the electron flux one step</source>
        <translation>Disminuye el flujo de electrones un escalón</translation>
    </message>
    <message>
        <source>Pattern</source>
        <extracomment>What a screen reader calls the description of the dots&apos; pattern on the detection screen.</extracomment>
        <translation>Patrón</translation>
    </message>
</context>
<context>
    <name>BuildUpSeries</name>
    <message>
        <source>Enter the electron counts, for example 10, 100, 3000.</source>
        <translation>Introduzca los números de electrones, por ejemplo 10, 100, 3000.</translation>
    </message>
    <message>
        <source>A series has at most %1 counts; these are %2.</source>
        <translation>Una serie tiene como máximo %1 números; aquí hay %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of electrons.</source>
        <translation>«%1» no es un número entero de electrones.</translation>
    </message>
    <message>
        <source>Each count must be from %1 to %2; %3 is not.</source>
        <translation>Cada número debe estar entre %1 y %2; %3 no lo está.</translation>
    </message>
    <message>
        <source>The counts must rise from left to right, but %1 follows %2.</source>
        <translation>Los números deben crecer de izquierda a derecha, pero %1 va después de %2.</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>The caption under each picture of a series: N, the number of electrons on it, is %1.</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>Save build-up series</source>
        <translation>Guardar la serie de acumulación</translation>
    </message>
    <message>
        <source>Save build-up series for printing</source>
        <translation>Guardar la serie de acumulación para imprimir</translation>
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
        <translation>Imagen %1 de %2, %3 de %4 electrones, faltan unos %5</translation>
    </message>
</context>
<context>
    <name>HandlerErrors</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no message of its own.</extracomment>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <extracomment>The help window&apos;s title.</extracomment>
        <translation>Ayuda de Velmora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What you see&lt;/h3&gt;&lt;p&gt;The black area is the detection screen of the experiment. It stands for 1 cm² of a real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is one electron that hit the screen.&lt;/p&gt;&lt;h3&gt;The biprism&lt;/h3&gt;&lt;p&gt;The biprism is a thin positively charged wire between two earthed plates. The electron&apos;s wave passes on both sides of the wire, and the wire&apos;s field bends the two parts towards each other, so that they overlap on the screen.&lt;/p&gt;&lt;h3&gt;The pattern&lt;/h3&gt;&lt;p&gt;Each electron goes through the biprism as a wave along two paths at once. Behind it the two waves overlap: where they add up, electrons arrive often; where they cancel, rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) across the screen, one every %4 mm. Counting the half stripes at the two edges, there are %5 bright stripes and %3 dark ones.&lt;/p&gt;&lt;p&gt;The fringes&apos; visibility is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. A bright stripe gets %8 times, a dark stripe %9 times the average number of electrons, so bright stripes are %10 times as bright as dark ones. The dark stripes are not black because the source of the electrons is not a point: waves from different points of it make patterns that are a little shifted, and together they wash the dark stripes partly out (partial coherence). So the source&apos;s coherence sets the visibility: the smaller the source, the closer the visibility comes to 1.&lt;/p&gt;&lt;p&gt;Where a single electron lands is random: one dot tells you nothing about the pattern. Only many random hits, each more likely where the wave is strong, build up the fringes. With ten electrons you see no pattern, with a few thousand the stripes are clear.&lt;/p&gt;&lt;p&gt;There is never more than one electron in the apparatus at a time. Even at %11 electrons per second they are on average %12 µs apart, and each one spends only a few nanoseconds on its way through the microscope. So each dot is one electron on its own, arriving at one place at random, and yet the pattern builds up.&lt;/p&gt;</source>
        <extracomment>The help&apos;s first sections, in HTML. %1 … %12 are numbers the program fills in.</extracomment>
        <translation>&lt;h3&gt;Lo que se ve&lt;/h3&gt;&lt;p&gt;La zona negra es la pantalla de detección del experimento. Representa 1 cm² de una pantalla real situada detrás de un biprisma de electrones: %1 mm de ancho y %2 mm de alto. Cada punto blanco es un electrón que ha llegado a la pantalla.&lt;/p&gt;&lt;h3&gt;El biprisma&lt;/h3&gt;&lt;p&gt;El biprisma es un hilo fino cargado positivamente, tendido entre dos placas conectadas a tierra. La onda del electrón pasa por ambos lados del hilo, y el campo eléctrico del hilo desvía las dos partes una hacia la otra, de modo que se superponen en la pantalla.&lt;/p&gt;&lt;h3&gt;El patrón de interferencia&lt;/h3&gt;&lt;p&gt;Cada electrón atraviesa el biprisma como una onda, por dos caminos a la vez. Detrás, las dos ondas se superponen: donde se refuerzan, llegan electrones a menudo; donde se anulan, rara vez. Esta interferencia de dos haces forma en la pantalla %3 periodos de franjas, cada uno con una franja clara y una oscura: la interfranja es de %4 mm. Contando las medias franjas de los dos bordes, hay %5 franjas claras y %3 oscuras.&lt;/p&gt;&lt;p&gt;La visibilidad de las franjas es %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. Una franja clara recibe %8 veces y una oscura %9 veces el número medio de electrones, así que las franjas claras son %10 veces más intensas que las oscuras. Las franjas oscuras no son negras porque la fuente de electrones no es puntual: las ondas que salen de sus distintos puntos forman patrones ligeramente desplazados que, sumados, rellenan en parte las franjas oscuras (coherencia parcial). Así, la coherencia de la fuente fija la visibilidad: cuanto más pequeña es la fuente, más se acerca a 1.&lt;/p&gt;&lt;p&gt;El lugar donde cae un electrón es aleatorio: un solo punto no dice nada del patrón. Solo muchos impactos aleatorios, cada uno más probable donde la onda es intensa, van formando las franjas. Con diez electrones no se ve ningún patrón; con unos pocos miles, las franjas se distinguen con nitidez.&lt;/p&gt;&lt;p&gt;Nunca hay más de un electrón a la vez en el aparato. Incluso a %11 electrones por segundo, entre uno y otro pasan de media %12 µs, y cada uno tarda solo unos pocos nanosegundos en recorrer el microscopio. Así pues, cada punto es un electrón solo, que llega a un lugar al azar, y aun así el patrón se forma.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The electrons&apos; wavelength&lt;/h3&gt;&lt;p&gt;The program stands for electrons accelerated through %1 kV, as in the classic experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p follows from relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, with m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) would give %4 pm.)&lt;/p&gt;&lt;p&gt;The source lies %5 mm in front of the biprism, whose field deflects each beam by %6 µrad towards the other. So the beams seem to come from two virtual sources d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and the microscope&apos;s lenses magnify them %11 times onto the screen: %10 µm · %11 = %12 mm, the spacing of the %13 fringes you see.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the wavelength, in HTML. %1 is the energy in keV (the voltage in kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without relativity, %5 the source&apos;s distance to the biprism in mm, %6 the deflection in µrad, %7 the virtual sources&apos; separation d in µm, %8 the distance from the biprism to the plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm, %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes. &quot;de Broglie&quot; is the physicist&apos;s name.</extracomment>
        <translation>&lt;h3&gt;La longitud de onda de los electrones&lt;/h3&gt;&lt;p&gt;El programa representa electrones acelerados con %1 kV, como en los experimentos clásicos: cada uno tiene una energía cinética E de %1 keV. A esta velocidad su momento lineal p se calcula con la relatividad: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, con m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Su longitud de onda de De Broglie es λ = h/p = h·c/(p·c) = %3 pm, con h·c = 1240 keV·pm. (Sin relatividad, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) daría %4 pm.)&lt;/p&gt;&lt;p&gt;La fuente está %5 mm antes del biprisma, cuyo campo desvía cada haz %6 µrad hacia el otro. Así los haces parecen salir de dos fuentes virtuales separadas d = 2 · %5 mm · %6 µrad = %7 µm. Los haces se superponen %8 mm después del biprisma, a L = %9 mm de las fuentes virtuales. Allí las franjas están separadas λ·L/d = %10 µm, y las lentes del microscopio las amplían %11 veces sobre la pantalla: %10 µm · %11 = %12 mm, la separación de las %13 franjas que ve.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <extracomment>A toggle button of the help window: shows the page with the answers to the questions for the class instead of the help.</extracomment>
        <translation>Notas para el profesor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dots and exposure&lt;/h3&gt;&lt;p&gt;On the screen each electron is a white dot. From some 70000 electrons on, the dots cover the bright stripes completely and they look plain white. &lt;b&gt;Exposure&lt;/b&gt; shows the same electrons as a film or a counting detector records them: each pixel is the brighter, the more electrons hit it, and the brightest pixel is white. The brightness follows the square root of the count, so the stripes keep their shape at any number of electrons, and the grain of chance stays visible. Choose it under &lt;b&gt;Picture type&lt;/b&gt; in the screen&apos;s menu for copying and saving a picture, in the &lt;b&gt;Build-up series&lt;/b&gt; dialog, and with &lt;b&gt;E&lt;/b&gt; in the projector view.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the exposure, in HTML. Name the menu items and the button by their translated captions, in &lt;b&gt;&lt;/b&gt;; E is the key&apos;s letter, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Puntos y exposición&lt;/h3&gt;&lt;p&gt;En la pantalla cada electrón es un punto blanco. A partir de unos 70000 electrones, los puntos cubren por completo las franjas brillantes y estas se ven blancas sin más. &lt;b&gt;Exposición&lt;/b&gt; muestra los mismos electrones como los registra una película o un detector que cuenta: cada píxel es tanto más brillante cuantos más electrones lo alcanzaron, y el píxel más brillante es blanco. El brillo sigue la raíz cuadrada del número, de modo que las franjas conservan su forma con cualquier número de electrones y el grano del azar sigue visible. Se elige en &lt;b&gt;Tipo de imagen&lt;/b&gt;, en el menú de la pantalla, para copiar y guardar una imagen, en el diálogo &lt;b&gt;Serie de acumulación&lt;/b&gt; y con &lt;b&gt;E&lt;/b&gt; en la vista para proyector.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; starts a steady stream of electrons; &lt;b&gt;Stop&lt;/b&gt; stops it. The electrons come at regular times: a simplification, since a real source sends them at random moments (see &lt;i&gt;Random arrival times&lt;/i&gt; below).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add 1 el.&lt;/b&gt; sends a single electron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; sends one second&apos;s worth of electrons at once; the time moves on by one second.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear&lt;/b&gt; wipes the screen and sets the time back to 0; a running stream goes on.&lt;/li&gt;&lt;li&gt;The small &lt;b&gt;arrow button&lt;/b&gt; beside &lt;i&gt;Electron flux&lt;/i&gt; raises (upper half) or lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to %2. With one beam blocked only about half of them reach the screen. Hold it down to change the flux quickly.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Time&lt;/i&gt; shows the simulated seconds since the last Clear.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the buttons &lt;b&gt;Run&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Add 1 el.&lt;/b&gt; and &lt;b&gt;Step&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move the focus along all controls, the arrow button included, which Tab skips. On the arrow button, &lt;b&gt;Up&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; raises the flux and &lt;b&gt;Down&lt;/b&gt; lowers it.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menu key&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; or a right click on the screen opens the menu with all of these, saving a picture for printing and About.&lt;/li&gt;&lt;li&gt;In the projector view: &lt;b&gt;Space&lt;/b&gt; runs or stops, &lt;b&gt;S&lt;/b&gt; steps, &lt;b&gt;A&lt;/b&gt; adds one electron, &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; change the flux, &lt;b&gt;Delete&lt;/b&gt; clears, &lt;b&gt;F1&lt;/b&gt; shows this help, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;F11&lt;/b&gt; leaves it.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The intensity profile&lt;/h3&gt;&lt;p&gt;The profile window counts the electrons in narrow strips across the screen and draws the counts as bars: where the bars are high, many electrons arrived. A bar&apos;s height is its count per millimetre of the screen, so the narrower strips at the two edges stand as high as the others; below the bars is the position on the screen in mm. The curve is what the theory expects for the same number of electrons. The more electrons, the closer the bars come to the curve. Its buttons copy the plot, save it as a picture, and save the counts as a table for a spreadsheet.&lt;/p&gt;&lt;p&gt;The window gives the visibility measured from the hits only when the stripes are clearly more than chance: with only a few electrons, chance alone can make stripes that are not there, so the window shows a number only where noise alone would do so less than once in 100000 times. Until then it says that no fringes are detectable yet. The number comes with a range, for example 0.79 ± 0.02: among the screens that show a number, in about two of three the true visibility lies within it. Near 1 the range is lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.&lt;/p&gt;&lt;p&gt;The window also measures the fringe period, the distance from one bright stripe to the next, for example period %4 ± %7 mm, once noise alone would show a period less than once in 1000 times. The ± is one standard error: in about two of three measurements the true period lies between %5 and %6 mm. This is what you measure to find the wavelength: the period divided by the lenses&apos; magnification is λ·L/d.&lt;/p&gt;&lt;h3&gt;The build-up series&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Build-up series&lt;/b&gt; in the screen&apos;s menu takes pictures of one screen as it fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in the famous pictures of this experiment. &lt;b&gt;Start&lt;/b&gt; clears the screen and runs at the flux you set; each picture is taken the moment the screen holds exactly that many electrons, and the stream stops after the last. The pictures then stand side by side in a window, from where you can save them as one picture, or for printing. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt; or a maximise during a series ends it: the pictures taken so far still open side by side.&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the controls, the keys and the tools, in HTML. Name the buttons and menu items by their translated captions, in &lt;b&gt;&lt;/b&gt;. %1 and %2 are the flux&apos;s range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus and plus its error %7. S and A are the keys&apos; letters, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Los controles&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Iniciar&lt;/b&gt; pone en marcha una corriente constante de electrones; &lt;b&gt;Parar&lt;/b&gt; la detiene. Los electrones llegan a intervalos regulares: es una simplificación, porque una fuente real los emite en instantes aleatorios (véase &lt;i&gt;Tiempos de llegada aleatorios&lt;/i&gt; más abajo).&lt;/li&gt;&lt;li&gt;&lt;b&gt;1 electrón&lt;/b&gt; envía un único electrón.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Paso&lt;/b&gt; envía de golpe los electrones de un segundo; el tiempo avanza un segundo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Borrar&lt;/b&gt; limpia la pantalla y pone el tiempo a 0; si hay una corriente en marcha, continúa.&lt;/li&gt;&lt;li&gt;El pequeño &lt;b&gt;botón de flechas&lt;/b&gt; junto a &lt;i&gt;Flujo&lt;/i&gt; aumenta (mitad superior) o disminuye (mitad inferior) el flujo: cuántos electrones llegan a 1 cm² cada segundo, de %1 a %2. Con un haz bloqueado, solo llega a la pantalla más o menos la mitad. Manténgalo pulsado para cambiar el flujo rápidamente.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Tiempo&lt;/i&gt; muestra los segundos simulados desde la última vez que se pulsó Borrar.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Teclado&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; y &lt;b&gt;Mayús+Tab&lt;/b&gt; pasan de un botón a otro: &lt;b&gt;Iniciar&lt;/b&gt;, &lt;b&gt;Borrar&lt;/b&gt;, &lt;b&gt;Parar&lt;/b&gt;, &lt;b&gt;1 electrón&lt;/b&gt; y &lt;b&gt;Paso&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Intro&lt;/b&gt; o &lt;b&gt;Espacio&lt;/b&gt; pulsa el botón que tiene el foco.&lt;/li&gt;&lt;li&gt;Las &lt;b&gt;teclas de flecha&lt;/b&gt; mueven el foco por todos los controles, incluido el botón de flechas, que Tab se salta. Sobre el botón de flechas, &lt;b&gt;Arriba&lt;/b&gt; o &lt;b&gt;Espacio&lt;/b&gt; aumentan el flujo y &lt;b&gt;Abajo&lt;/b&gt; lo disminuye.&lt;/li&gt;%3&lt;li&gt;La &lt;b&gt;tecla de menú&lt;/b&gt;, &lt;b&gt;Mayús+F10&lt;/b&gt; o un clic derecho en la pantalla abren el menú con todas estas órdenes, además de «Guardar imagen para imprimir» y «Acerca de Velmora».&lt;/li&gt;&lt;li&gt;En la vista para proyector: &lt;b&gt;Espacio&lt;/b&gt; inicia o para, &lt;b&gt;S&lt;/b&gt; avanza un paso, &lt;b&gt;A&lt;/b&gt; añade un electrón, &lt;b&gt;Arriba&lt;/b&gt; y &lt;b&gt;Abajo&lt;/b&gt; cambian el flujo, &lt;b&gt;Supr&lt;/b&gt; borra, &lt;b&gt;F1&lt;/b&gt; muestra esta ayuda, &lt;b&gt;Esc&lt;/b&gt; o &lt;b&gt;F11&lt;/b&gt; la cierra.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;El perfil de intensidad&lt;/h3&gt;&lt;p&gt;La ventana del perfil cuenta los electrones en columnas estrechas a lo ancho de la pantalla y dibuja los recuentos como barras: donde las barras son altas, han llegado muchos electrones. La altura de una barra es su recuento por milímetro de pantalla, de modo que las columnas más estrechas de los dos bordes quedan tan altas como las demás; bajo las barras se indica la posición en la pantalla en mm. La curva es lo que la teoría predice para el mismo número de electrones. Cuantos más electrones, más se acercan las barras a la curva. Los botones de la ventana copian el gráfico, lo guardan como imagen y guardan los recuentos como tabla para una hoja de cálculo.&lt;/p&gt;&lt;p&gt;La ventana solo da la visibilidad medida a partir de los impactos cuando las franjas son claramente algo más que azar: con pocos electrones, el azar por sí solo puede dibujar franjas que no existen, y un número solo aparece donde el ruido por sí solo mostraría uno menos de una vez de cada 100000. Hasta entonces indica que todavía no se detectan franjas. El número viene con un intervalo, por ejemplo 0,79 ± 0,02: entre las pantallas que muestran un número, en unas dos de cada tres la visibilidad verdadera está dentro de él. Cerca de 1 el intervalo es asimétrico, por ejemplo 0,93 +0,07 −0,20, porque la visibilidad no puede pasar de 1.&lt;/p&gt;&lt;p&gt;La ventana mide también el periodo de las franjas, la distancia de una franja clara a la siguiente, por ejemplo periodo %4 ± %7 mm, en cuanto el ruido por sí solo mostraría uno menos de una vez de cada 1000. El ± es un error estándar: en unas dos de cada tres medidas, el periodo verdadero está entre %5 y %6 mm. Es lo que se mide para hallar la longitud de onda: el periodo dividido entre el aumento de las lentes es λ·L/d.&lt;/p&gt;&lt;h3&gt;La serie de acumulación&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Serie de acumulación&lt;/b&gt;, en el menú de la pantalla, toma imágenes de una misma pantalla a medida que se llena, para números de electrones crecientes que usted elige: por defecto 10, 100, 3000, 20000 y 70000, como en las famosas imágenes de este experimento. &lt;b&gt;Iniciar&lt;/b&gt; borra la pantalla y envía electrones con el flujo ajustado; cada imagen se toma en el momento en que la pantalla tiene exactamente ese número de electrones, y la corriente se detiene tras la última. Las imágenes aparecen después una junto a otra en una ventana, desde donde puede guardarlas como una sola imagen o para imprimir. &lt;b&gt;Parar&lt;/b&gt;, &lt;b&gt;Borrar&lt;/b&gt; o maximizar la ventana durante una serie la terminan: las imágenes tomadas hasta entonces se abren igualmente una junto a otra.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the projector view, &lt;b&gt;P&lt;/b&gt; shows or hides the intensity profile under the picture.&lt;/li&gt;</source>
        <translation>&lt;li&gt;En la vista para proyector, &lt;b&gt;P&lt;/b&gt; muestra u oculta el perfil de intensidad bajo la imagen.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Without F1, F11 or a Menu key, as on a Chromebook: &lt;b&gt;%1&lt;/b&gt; shows this help, &lt;b&gt;%2&lt;/b&gt; opens and leaves the projector view, &lt;b&gt;%3&lt;/b&gt; opens the screen&apos;s menu.&lt;/li&gt;</source>
        <extracomment>%1, %2 and %3 are keys, such as Ctrl+Shift+H.</extracomment>
        <translation>&lt;li&gt;Sin F1, F11 ni tecla de menú, como en un Chromebook: &lt;b&gt;%1&lt;/b&gt; muestra esta ayuda, &lt;b&gt;%2&lt;/b&gt; abre y cierra la vista para proyector, &lt;b&gt;%3&lt;/b&gt; abre el menú de la pantalla.&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>PageFit</name>
    <message>
        <source>Turn the phone on its side for a larger picture and larger buttons.</source>
        <extracomment>Under the window on a phone held upright, in a browser.</extracomment>
        <translation>Gire el teléfono de lado para ver más grandes la imagen y los botones.</translation>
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
        <translation>Velmora, simulación del biprisma de electrones, dibujada como una sola imagen. Para un lector de pantalla, sus lecturas y controles están justo antes.</translation>
    </message>
    <message>
        <source>Readouts</source>
        <extracomment>The web page&apos;s group of lines a screen reader says as they change.</extracomment>
        <translation>Lecturas</translation>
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
        <translation>vacía</translation>
    </message>
    <message>
        <source>scattered dots, no pattern yet</source>
        <extracomment>The detection screen&apos;s pattern: a few dots, no stripes to be seen yet.</extracomment>
        <translation>puntos dispersos, aún sin patrón</translation>
    </message>
    <message>
        <source>stripes begin to show</source>
        <extracomment>The detection screen&apos;s pattern: the interference fringes are starting to appear.</extracomment>
        <translation>empiezan a verse franjas</translation>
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
            <numerusform>%n oscura</numerusform>
            <numerusform>%n oscuras</numerusform>
        </translation>
    </message>
    <message>
        <source>clear stripes: %1 and %2, about %3 mm apart</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes. %1 is &quot;5 bright&quot;, %2 &quot;4 dark&quot;, %3 the distance between two bright fringes in millimetres, &quot;3.4&quot;.</extracomment>
        <translation>franjas nítidas: %1 y %2, separadas unos %3 mm</translation>
    </message>
    <message>
        <source>no stripes: the dots spread evenly</source>
        <extracomment>The detection screen&apos;s pattern with a beam blocked or marked: no fringes at all.</extracomment>
        <translation>sin franjas: los puntos se reparten por igual</translation>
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
        <translation>No se pudo guardar la imagen como %1: %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Save picture for printing</source>
        <translation>Guardar imagen para imprimir</translation>
    </message>
</context>
<context>
    <name>PrintablePicture</name>
    <message>
        <source>%1 · %2 · %3 · screen 1 cm²</source>
        <extracomment>The caption under a picture for printing: %1 the electron count (&quot;5000 electrons&quot;), %2 the time readout, %3 the flux readout; the screen stands for 1 cm².</extracomment>
        <translation>%1 · %2 · %3 · pantalla de 1 cm²</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>the printer reported an error</source>
        <translation>la impresora informó de un error</translation>
    </message>
</context>
<context>
    <name>ProfileExport</name>
    <message>
        <source>Save plot</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>Could not save the plot as %1: %2</source>
        <translation>No se pudo guardar el gráfico como %1: %2</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>Could not save the data as %1: %2</source>
        <translation>No se pudieron guardar los datos como %1: %2</translation>
    </message>
    <message>
        <source>Velmora intensity profile</source>
        <translation>Perfil de intensidad de Velmora</translation>
    </message>
    <message>
        <source>electrons: %1</source>
        <translation>electrones: %1</translation>
    </message>
    <message>
        <source>the screen is %1 mm wide; X from its left edge; the bins are whole pixel columns</source>
        <translation>la pantalla mide %1 mm de ancho; X desde su borde izquierdo; cada intervalo abarca columnas de píxeles enteras</translation>
    </message>
    <message>
        <source>theory: the interference pattern&apos;s mean count in the bin for this many electrons</source>
        <translation>teoría: recuento medio en el intervalo según el patrón de interferencia, para este número de electrones</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <extracomment>A comment line of the saved table naming the experiment setup behind its counts.</extracomment>
        <translation>montaje: %1</translation>
    </message>
    <message>
        <source>Save data for students</source>
        <translation>Guardar datos para el alumnado</translation>
    </message>
    <message>
        <source>electrons_per_mm: the count over the bin&apos;s width; its error: the count&apos;s square root over the width</source>
        <extracomment>A comment line of the saved table on its last two columns.</extracomment>
        <translation>electrons_per_mm: el recuento dividido por el ancho del intervalo; su error: la raíz cuadrada del recuento dividida por el ancho</translation>
    </message>
</context>
<context>
    <name>ProfileSheet</name>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Guardar como PD&amp;F</translation>
    </message>
    <message>
        <source>Save as PDF for st&amp;udents</source>
        <extracomment>On the plot&apos;s menu: the worksheet without the answers, as the students&apos; table.</extracomment>
        <translation>Guardar PDF para el &amp;alumnado</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print for stude&amp;nts…</source>
        <translation>Imprimir para el alu&amp;mnado…</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The Close button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Close</source>
        <extracomment>A dialog&apos;s button that closes it.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it and does nothing.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>Time = %1 s</source>
        <extracomment>The time label. %1 is the simulated time in whole seconds, padded to five characters; &quot;s&quot; is the unit second. The label must end before the right edge of the window at &quot;99999 s&quot;.</extracomment>
        <translation>Tiempo = %1 s</translation>
    </message>
    <message>
        <source>Electron flux = %1 el./s/cm^2</source>
        <extracomment>The flux label. %1 is the electron flux, padded to five characters, in electrons per second per square centimetre. At &quot;10000&quot; the label must end before the flux&apos;s arrow button: shorten the words, not the unit.</extracomment>
        <translation>Flujo = %1 electrones/(s·cm²)</translation>
    </message>
    <message>
        <source>1 electron</source>
        <extracomment>A count of electrons, on its own or in longer texts: the window titles, picture captions, the file names offered.</extracomment>
        <translation>1 electrón</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons</source>
        <extracomment>A count of electrons other than one; %n is the number.</extracomment>
        <translation>
            <numerusform>%n electrón</numerusform>
            <numerusform>%n electrones</numerusform>
        </translation>
    </message>
    <message>
        <source>no fringes detectable yet (1 electron)</source>
        <extracomment>Shown instead of the fringe visibility while the hits cannot yet be told from a screen without fringes (a statistical test at a false-alarm rate of 1e-5).</extracomment>
        <translation>todavía no se detectan franjas (1 electrón)</translation>
    </message>
    <message numerus="yes">
        <source>no fringes detectable yet (%n electrons)</source>
        <extracomment>As &quot;no fringes detectable yet (1 electron)&quot;, for other counts; %n is the count.</extracomment>
        <translation>
            <numerusform>todavía no se detectan franjas (%n electrón)</numerusform>
            <numerusform>todavía no se detectan franjas (%n electrones)</numerusform>
        </translation>
    </message>
    <message>
        <source>visibility %1 (theory %2)</source>
        <extracomment>The measured fringe visibility with its 68 % interval, &quot;0.799 ± 0.004&quot;, or &quot;0.93 +0.07 −0.20&quot; where the interval is lopsided (near 0 or 1), and the theory&apos;s value, &quot;0.80&quot;. Visibility (contrast) is (Imax − Imin)/(Imax + Imin).</extracomment>
        <translation>visibilidad %1 (teoría %2)</translation>
    </message>
    <message>
        <source>Time: 1 second</source>
        <extracomment>What a screen reader says for the time label.</extracomment>
        <translation>Tiempo: 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n seconds</source>
        <extracomment>What a screen reader says for the time label; %n is the simulated time in seconds.</extracomment>
        <translation>
            <numerusform>Tiempo: %n segundo</numerusform>
            <numerusform>Tiempo: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Electron flux: 1 electron per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label: the units in words, no abbreviations.</extracomment>
        <translation>Flujo de electrones: 1 electrón por segundo y por centímetro cuadrado</translation>
    </message>
    <message numerus="yes">
        <source>Electron flux: %n electrons per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label; %n is the flux.</extracomment>
        <translation>
            <numerusform>Flujo de electrones: %n electrón por segundo y por centímetro cuadrado</numerusform>
            <numerusform>Flujo de electrones: %n electrones por segundo y por centímetro cuadrado</numerusform>
        </translation>
    </message>
    <message>
        <source>The area of the image is 1 square centimetre</source>
        <extracomment>What a screen reader says for the label &quot;The area of the image is 1 cm^2&quot;.</extracomment>
        <translation>El área de la imagen es de 1 centímetro cuadrado</translation>
    </message>
    <message>
        <source>1 electron on the screen</source>
        <extracomment>The detection screen&apos;s tooltip and what a screen reader says of it.</extracomment>
        <translation>1 electrón en la pantalla</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons on the screen</source>
        <extracomment>The detection screen&apos;s tooltip; %n is the number of electrons on it.</extracomment>
        <translation>
            <numerusform>%n electrón en la pantalla</numerusform>
            <numerusform>%n electrones en la pantalla</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tablas CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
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
        <translation>haz derecho bloqueado</translation>
    </message>
    <message>
        <source>left beam blocked</source>
        <extracomment>The left beam is stopped, so only the right one reaches the screen.</extracomment>
        <translation>haz izquierdo bloqueado</translation>
    </message>
    <message>
        <source>which-way marked</source>
        <extracomment>A which-way detector marks which side of the biprism each electron passed.</extracomment>
        <translation>camino marcado</translation>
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
        <translation>coherencia %1</translation>
    </message>
    <message>
        <source>random arrivals</source>
        <extracomment>The electrons arrive at random times (a Poisson process), not a fixed count a tick.</extracomment>
        <translation>llegadas aleatorias</translation>
    </message>
    <message>
        <source>standard setup</source>
        <translation>montaje estándar</translation>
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
        <translation>&lt;h3&gt;Experimentos&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Montaje experimental…&lt;/b&gt;, en el menú de la pantalla, abre un pequeño panel en el que puede bloquear un haz, marcar el camino de los electrones, cambiar la tensión del biprisma o el tamaño de la fuente, o hacer que los electrones lleguen en instantes aleatorios. Un cambio cuenta a partir del siguiente electrón: los puntos que ya están se quedan hasta Borrar, así que una misma pantalla puede reunir dos montajes, uno tras otro. La ventana del perfil indica entonces de qué montajes proceden sus electrones, y su botón &lt;b&gt;Conservar como referencia&lt;/b&gt; guarda el histograma tal como está en forma de contorno, aunque se pulse Borrar o cambie el montaje, para compararlo con la siguiente medida. &lt;b&gt;Montaje estándar&lt;/b&gt; lo devuelve todo a su estado inicial.&lt;/p&gt;&lt;h4&gt;Un haz bloqueado&lt;/h4&gt;&lt;p&gt;Elija &lt;i&gt;Solo el haz izquierdo&lt;/i&gt; o &lt;i&gt;Solo el haz derecho&lt;/i&gt; y pulse Iniciar. Llegan más o menos la mitad de los electrones que con los dos haces, y no hay franjas: se reparten uniformemente por la pantalla. El obturador detiene todos los electrones que intercepta, la mitad; los que pasan han seguido un solo camino, y una onda sola no tiene con qué interferir. (El programa idealiza el haz único como uniforme en toda la pantalla.) En una franja oscura, los dos haces juntos aportan %1 veces el número medio de electrones; un solo haz, %2 veces.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Para la clase:&lt;/i&gt; donde están las franjas oscuras, ¿abrir el segundo camino da más electrones o menos?&lt;/p&gt;&lt;h4&gt;¿Por qué camino?&lt;/h4&gt;&lt;p&gt;Elija &lt;i&gt;Ambos haces, marcados por un detector de camino&lt;/i&gt;. Llegan todos los electrones, tantos como con los dos haces abiertos, pero las franjas han desaparecido. Ahora cada electrón lleva una marca del lado por el que pasó, así que los dos caminos se pueden distinguir, y los caminos distinguibles no interfieren: los electrones de los dos haces simplemente se suman.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Para la clase:&lt;/i&gt; nada detiene a los electrones y, sin embargo, las franjas desaparecen. ¿Qué ha cambiado?&lt;/p&gt;&lt;h4&gt;La tensión del biprisma&lt;/h4&gt;&lt;p&gt;Elija una tensión: cuanto más alta, más franjas y más juntas. El campo del hilo desvía cada haz un ángulo que crece con la tensión, de modo que las dos fuentes virtuales de las que parecen salir los haces quedan más separadas: su separación d crece en proporción a la tensión. La interfranja es λ·L/d, ampliada sobre la pantalla por las lentes, así que disminuye al aumentar la tensión: con la tensión estándar hay %3 franjas separadas %4 mm; con el doble de tensión, %5 franjas separadas %6 mm. La pantalla queda siempre dentro de la zona donde los dos haces se superponen.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Para la clase:&lt;/i&gt; si duplicamos la tensión, ¿a qué distancia quedan las franjas?&lt;/p&gt;&lt;h4&gt;Coherencia: el tamaño de la fuente&lt;/h4&gt;&lt;p&gt;Elija un tamaño de fuente. Una fuente puntual da un patrón cuyas franjas oscuras son negras (visibilidad 1,0); cuanto mayor es la fuente, más pálidas son las franjas, hasta que una fuente muy grande las borra por completo (0). Cada punto de la fuente forma su propio patrón, algo desplazado respecto al de sus vecinos; cuanto más repartidos están, más rellenan las franjas claras de unos las franjas oscuras de otros. La visibilidad que da la ventana del perfil lo mide. (En un microscopio real, este difuminado también crece con la tensión; aquí ambos efectos están separados, para que cambie uno cada vez.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Para la clase:&lt;/i&gt; con una fuente tan grande que las franjas han desaparecido, ¿bastaría con esperar más electrones para que volvieran?&lt;/p&gt;&lt;h4&gt;Tiempos de llegada aleatorios&lt;/h4&gt;&lt;p&gt;En &lt;i&gt;Tiempos de llegada&lt;/i&gt;, elija &lt;i&gt;aleatorios&lt;/i&gt;, ajuste un flujo bajo y pulse Iniciar. Los electrones ya no llegan a un ritmo constante: a veces dos muy seguidos, a veces tras una larga pausa. Cada uno sale de la fuente por su cuenta, en un instante que nada decide de antemano: un proceso de Poisson. Cada uno aparece en la pantalla en su propio instante; el número de electrones en un segundo es aleatorio y vale de media el flujo. El botón &lt;b&gt;1 electrón&lt;/b&gt; sigue enviando exactamente uno.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Para la clase:&lt;/i&gt; si los electrones llegan uno a uno en instantes aleatorios, ¿cómo es posible que las franjas se sigan formando?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>&amp;Both beams (standard)</source>
        <extracomment>The biprism&apos;s two beams, left and right of its wire, both reaching the screen.</extracomment>
        <translation>&amp;Ambos haces (estándar)</translation>
    </message>
    <message>
        <source>The two beams overlap on the screen and interfere</source>
        <translation>Los dos haces se superponen en la pantalla e interfieren</translation>
    </message>
    <message>
        <source>&amp;Left beam only (right beam blocked)</source>
        <extracomment>A blocker stops the beam right of the wire; the left one alone reaches the screen.</extracomment>
        <translation>Solo el haz &amp;izquierdo (haz derecho bloqueado)</translation>
    </message>
    <message>
        <source>A blocker stops the right beam: half the electrons</source>
        <translation>Un obturador detiene el haz derecho: la mitad de los electrones</translation>
    </message>
    <message>
        <source>&amp;Right beam only (left beam blocked)</source>
        <extracomment>A blocker stops the beam left of the wire; the right one alone reaches the screen.</extracomment>
        <translation>Solo el haz &amp;derecho (haz izquierdo bloqueado)</translation>
    </message>
    <message>
        <source>A blocker stops the left beam: half the electrons</source>
        <translation>Un obturador detiene el haz izquierdo: la mitad de los electrones</translation>
    </message>
    <message>
        <source>Both beams, &amp;marked by a which-way detector</source>
        <extracomment>Both beams reach the screen, but a which-way detector marks which side of the wire each electron passed, so the beams no longer interfere.</extracomment>
        <translation>Ambos haces, &amp;marcados por un detector de camino</translation>
    </message>
    <message>
        <source>Each electron is marked with the side it passed: all of them arrive, no interference</source>
        <translation>Cada electrón queda marcado con el lado por el que pasó: llegan todos, sin interferencia</translation>
    </message>
    <message>
        <source>point source</source>
        <extracomment>The electron source&apos;s size, which sets how far the fringes are washed out.</extracomment>
        <translation>fuente puntual</translation>
    </message>
    <message>
        <source>small source</source>
        <translation>fuente pequeña</translation>
    </message>
    <message>
        <source>medium source</source>
        <translation>fuente mediana</translation>
    </message>
    <message>
        <source>large source</source>
        <translation>fuente grande</translation>
    </message>
    <message>
        <source>very large source</source>
        <translation>fuente muy grande</translation>
    </message>
    <message numerus="yes">
        <source>×%1 — %n fringes, %2 mm apart</source>
        <extracomment>The biprism voltage relative to the standard one, the number of fringe periods across the screen it gives, and their spacing on the screen.</extracomment>
        <translation>
            <numerusform>×%1 — %n franja de %2 mm</numerusform>
            <numerusform>×%1 — %n franjas separadas %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source> (standard)</source>
        <extracomment>Marks the choice of the standard experiment.</extracomment>
        <translation> (estándar)</translation>
    </message>
    <message>
        <source>%1 — visibility %2</source>
        <extracomment>A source size and the fringes&apos; visibility V it gives (1 for a point source, 0 for no fringes at all).</extracomment>
        <translation>%1 — visibilidad %2</translation>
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
        <translation>Serie de acumulación</translation>
    </message>
    <message>
        <source>A picture of the screen at each of these &amp;electron counts:</source>
        <translation>Una imagen de la pantalla para cada uno de estos &amp;números de electrones:</translation>
    </message>
    <message>
        <source>Electron counts</source>
        <translation>Números de electrones</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the build-up series.</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>The screen shows %1. A build-up series starts on a blank screen: clear it now?</source>
        <translation>La pantalla muestra %1. Una serie de acumulación empieza con la pantalla vacía: ¿borrarla ahora?</translation>
    </message>
    <message>
        <source>Clear and &amp;start</source>
        <translation>Borrar e &amp;iniciar</translation>
    </message>
    <message>
        <source>Rising from left to right, from %1 to %2, separated by commas, each written without thousands separators (3000, not 3,000). Start clears the screen as Clear does and runs at the current flux; the run stops at the last count.</source>
        <extracomment>%1 and %2 are the smallest and largest counts. Name the Clear button by its caption. A thousands separator (a comma, a point or a space) splits a count in two, so the example shows the separator your language writes.</extracomment>
        <translation>De menor a mayor, de izquierda a derecha, entre %1 y %2, separados por comas y sin separador de miles (3000, no 3.000). Iniciar borra la pantalla como lo hace Borrar y envía electrones con el flujo actual; la serie se detiene en el último número.</translation>
    </message>
</context>
<context>
    <name>TBuildUpView</name>
    <message>
        <source>Build-up series</source>
        <translation>Serie de acumulación</translation>
    </message>
    <message>
        <source>Pictures of the screen at %1 electrons</source>
        <extracomment>What a screen reader says of the pictures; %1 lists the counts, &quot;10, 100, 3000&quot;.</extracomment>
        <translation>Imágenes de la pantalla con %1 electrones</translation>
    </message>
</context>
<context>
    <name>TBuildUpWindow</name>
    <message>
        <source>Velmora — build-up series</source>
        <translation>Velmora — serie de acumulación</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Saves the pictures side by side as one PNG.</extracomment>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>Save for &amp;printing…</source>
        <extracomment>Saves them inverted (black dots on white), each with its readouts.</extracomment>
        <translation>Guardar para &amp;imprimir…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Detection screen</source>
        <extracomment>The black area where the electrons arrive, as a screen reader names it.</extracomment>
        <translation>Pantalla de detección</translation>
    </message>
    <message>
        <source>The area of the image is 1 cm^2</source>
        <extracomment>The label above the detection screen, at its left; it must end before the time label.</extracomment>
        <translation>El área de la imagen es de 1 cm²</translation>
    </message>
    <message>
        <source>Electron flux</source>
        <extracomment>The arrow button that raises and lowers the flux, as a screen reader names it.</extracomment>
        <translation>Flujo de electrones</translation>
    </message>
    <message>
        <source>Add 1 el.</source>
        <extracomment>A button 107 pixels wide: sends one electron. Shorten as &quot;el.&quot; does.</extracomment>
        <translation>1 electrón</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).</extracomment>
        <translation>Paso</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Add one electron</source>
        <translation>Añadir un electrón</translation>
    </message>
    <message>
        <source>Sends a single electron to the screen</source>
        <translation>Envía un único electrón a la pantalla</translation>
    </message>
    <message>
        <source>Step one second</source>
        <translation>Avanzar un segundo</translation>
    </message>
    <message>
        <source>Adds one simulated second of electrons at once</source>
        <translation>Añade de golpe los electrones de un segundo simulado</translation>
    </message>
    <message>
        <source>Starts the stream of electrons</source>
        <translation>Inicia la corriente de electrones</translation>
    </message>
    <message>
        <source>Stops the stream of electrons</source>
        <translation>Detiene la corriente de electrones</translation>
    </message>
    <message>
        <source>Blanks the screen and sets the time to zero</source>
        <translation>Borra la pantalla y pone el tiempo a cero</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>No hay suficientes temporizadores disponibles</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <extracomment>The screen menu&apos;s submenu that lists the languages.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <extracomment>The first item of the Language submenu: the language of the computer&apos;s own settings.</extracomment>
        <translation>Idioma del &amp;sistema</translation>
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
        <translation>Perfil de intensidad</translation>
    </message>
    <message>
        <source>X on the detection screen (mm)</source>
        <extracomment>The horizontal axis&apos;s title: the position across the detection screen in millimetres.</extracomment>
        <translation>X en la pantalla de detección (mm)</translation>
    </message>
    <message>
        <source>electrons per mm</source>
        <extracomment>The vertical axis&apos;s title: the bars&apos; heights, electrons per millimetre of the screen.</extracomment>
        <translation>electrones por mm</translation>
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
        <translation>Velmora — perfil de intensidad</translation>
    </message>
    <message>
        <source>theory: each setup&apos;s pattern for its electrons, added</source>
        <extracomment>The legend of the expected curve of a screen whose electrons came from several setups: each setup&apos;s own pattern for the electrons it gave, added up.</extracomment>
        <translation>teoría: suma de los patrones de cada montaje para sus electrones</translation>
    </message>
    <message>
        <source>theory N/W: no fringes</source>
        <extracomment>The legend of the expected curve where the electrons spread evenly, without fringes.</extracomment>
        <translation>teoría N/W: sin franjas</translation>
    </message>
    <message>
        <source>theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</source>
        <extracomment>The legend&apos;s name for the curve: N electrons on a screen W wide, x across it, the bright zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes. Translate &quot;theory&quot; only.</extracomment>
        <translation>teoría (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</translation>
    </message>
    <message>
        <source>no fringes (%1; none expected)</source>
        <extracomment>Said where the setup (a blocked beam, a which-way marker, a very large source) makes no fringes at all, so more electrons will not bring them. %1 is the electron count, &quot;5000 electrons&quot;.</extracomment>
        <translation>sin franjas (%1; no se esperan)</translation>
    </message>
    <message>
        <source>N = %1 electrons, W = %2 mm</source>
        <comment>several setups</comment>
        <extracomment>Under the legend: N is the sum of the electrons each setup gave, as &quot;498 + 502&quot;; %2 the screen&apos;s width W in mm.</extracomment>
        <translation>N = %1 electrones, W = %2 mm</translation>
    </message>
    <message>
        <source>N = 1 electron, W = %1 mm</source>
        <extracomment>Under the legend: what N and W in the curve&apos;s formula stand for now.</extracomment>
        <translation>N = 1 electrón, W = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>N = %n electrons, W = %1 mm</source>
        <extracomment>Under the legend, for N other than one; %n is N, %1 the screen&apos;s width W in mm.</extracomment>
        <translation>
            <numerusform>N = %n electrón, W = %1 mm</numerusform>
            <numerusform>N = %n electrones, W = %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>&amp;Copiar gráfico</translation>
    </message>
    <message>
        <source>Copies the plot to the clipboard as a picture</source>
        <translation>Copia el gráfico al portapapeles como imagen</translation>
    </message>
    <message>
        <source>&amp;Save plot…</source>
        <translation>&amp;Guardar gráfico…</translation>
    </message>
    <message>
        <source>Saves the plot as a PNG picture</source>
        <translation>Guarda el gráfico como imagen PNG</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Guardar &amp;datos…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts and the theory as a CSV table for a spreadsheet</source>
        <translation>Guarda los recuentos por intervalo y la teoría como tabla CSV para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Remove &amp;reference</source>
        <extracomment>The reference is a histogram kept as an outline, to compare a later run against.</extracomment>
        <translation>Quitar &amp;referencia</translation>
    </message>
    <message>
        <source>Keep as &amp;reference</source>
        <translation>Conservar como &amp;referencia</translation>
    </message>
    <message>
        <source>Removes the outline of the kept histogram</source>
        <translation>Quita el contorno del histograma conservado</translation>
    </message>
    <message>
        <source>Keeps the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against</source>
        <translation>Conserva el histograma tal como está en forma de contorno, aunque se pulse Borrar o cambie el montaje, para compararlo con la siguiente medida</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run.</extracomment>
        <translation>referencia: %1</translation>
    </message>
    <message>
        <source>no fringes (none expected)</source>
        <extracomment>The profile&apos;s headline, after the electron count, where the setup makes no fringes at all (a blocked beam, a which-way marker, a very large source).</extracomment>
        <translation>sin franjas (no se esperan)</translation>
    </message>
    <message>
        <source>no fringes detectable yet</source>
        <extracomment>The profile&apos;s headline, after the electron count, while the hits cannot yet be told from a screen without fringes.</extracomment>
        <translation>todavía no se detectan franjas</translation>
    </message>
    <message>
        <source>period %1 mm</source>
        <extracomment>The fringe period measured from the hits, with its standard error: &quot;3.45 ± 0.02&quot;; mm is millimetres. The distance from one bright fringe to the next on the screen.</extracomment>
        <translation>periodo %1 mm</translation>
    </message>
    <message>
        <source>Save data for s&amp;tudents…</source>
        <extracomment>On the plot&apos;s menu: the saved table without the answers, for a worksheet.</extracomment>
        <translation>Guardar datos para el al&amp;umnado…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts alone, without the measured visibility and period, the theory or the setup, for a worksheet</source>
        <translation>Guarda solo los recuentos por intervalo, sin la visibilidad ni el periodo medidos, la teoría ni el montaje, para una hoja de trabajo</translation>
    </message>
    <message>
        <source>reference: %1, scaled to %2</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run, drawn for the electrons on the screen now: &quot;reference: 20000 electrons, scaled to 20 electrons&quot;.</extracomment>
        <translation>referencia: %1, escalada a %2</translation>
    </message>
    <message>
        <source>Re&amp;veal the answers</source>
        <extracomment>A button of the profile while &quot;Predict first&quot; hides the theory and the measured numbers: shows them again, in every window.</extracomment>
        <translation>&amp;Mostrar respuestas</translation>
    </message>
</context>
<context>
    <name>TProjectorView</name>
    <message>
        <source>● Running</source>
        <extracomment>The projector view&apos;s running state, in large letters at the top right; keep the sign.</extracomment>
        <translation>● En marcha</translation>
    </message>
    <message>
        <source>■ Stopped</source>
        <translation>■ Detenido</translation>
    </message>
    <message>
        <source>Velmora — projector view</source>
        <extracomment>The projector view&apos;s title, which the task bar shows.</extracomment>
        <translation>Velmora — vista para proyector</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Vista para proyector</translation>
    </message>
</context>
<context>
    <name>TSetupPanel</name>
    <message>
        <source>Velmora — experiment setup</source>
        <translation>Velmora — montaje experimental</translation>
    </message>
    <message>
        <source>Beams</source>
        <extracomment>Which of the biprism&apos;s two beams reach the detection screen.</extracomment>
        <translation>Haces</translation>
    </message>
    <message>
        <source>Biprism voltage</source>
        <extracomment>The voltage on the biprism&apos;s wire; a higher one bends the beams more.</extracomment>
        <translation>Tensión del biprisma</translation>
    </message>
    <message>
        <source>A higher voltage gives more fringes, closer together</source>
        <translation>Una tensión más alta da más franjas y más juntas</translation>
    </message>
    <message>
        <source>Biprism &amp;voltage:</source>
        <extracomment>The form&apos;s label before the voltage&apos;s choices.</extracomment>
        <translation>&amp;Tensión del biprisma:</translation>
    </message>
    <message>
        <source>Coherence, by the source&apos;s size</source>
        <extracomment>How coherent the electrons are, set by the source&apos;s size.</extracomment>
        <translation>Coherencia, según el tamaño de la fuente</translation>
    </message>
    <message>
        <source>A larger source washes the fringes out</source>
        <translation>Una fuente mayor difumina las franjas</translation>
    </message>
    <message>
        <source>&amp;Coherence:</source>
        <translation>&amp;Coherencia:</translation>
    </message>
    <message>
        <source>regular: the flux&apos;s count every tick (standard)</source>
        <extracomment>Arrivals at a steady beat: each timer tick brings the count the flux gives.</extracomment>
        <translation>regulares: en cada tic, el número que da el flujo (estándar)</translation>
    </message>
    <message>
        <source>random: a Poisson process at the flux</source>
        <extracomment>Arrivals at random times, a Poisson process at the set flux.</extracomment>
        <translation>aleatorios: un proceso de Poisson con el flujo ajustado</translation>
    </message>
    <message>
        <source>Arrival times</source>
        <extracomment>When the electrons arrive at the screen: at a steady beat or at random.</extracomment>
        <translation>Tiempos de llegada</translation>
    </message>
    <message>
        <source>Random times show the electrons&apos; arrivals as chance</source>
        <translation>Los tiempos aleatorios muestran que la llegada de los electrones es cuestión de azar</translation>
    </message>
    <message>
        <source>&amp;Arrival times:</source>
        <translation>Tiempos de &amp;llegada:</translation>
    </message>
    <message>
        <source>&amp;Standard setup</source>
        <extracomment>Puts every choice back to the standard experiment.</extracomment>
        <translation>Montaje &amp;estándar</translation>
    </message>
    <message>
        <source>Both beams, the standard voltage and source, regular arrivals</source>
        <translation>Ambos haces, la tensión y la fuente estándar, llegadas regulares</translation>
    </message>
</context>
<context>
    <name>TVolumeMenu</name>
    <message>
        <source>Sou&amp;nd (no audio device)</source>
        <extracomment>Menu item, checked while each electron is heard as a click.</extracomment>
        <translation>S&amp;onido (sin dispositivo de audio)</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>S&amp;onido</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <extracomment>The screen menu&apos;s submenu with the loudness of the clicks.</extracomment>
        <translation>Vo&amp;lumen</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <extracomment>Items of the Volume submenu, from the softest to the loudest.</extracomment>
        <translation>&amp;Bajo</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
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
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Guardar imagen…</translation>
    </message>
    <message>
        <source>Save picture for &amp;printing…</source>
        <extracomment>Menu item: saves the picture inverted (black dots on white) with a caption.</extracomment>
        <translation>Guardar imagen para imp&amp;rimir…</translation>
    </message>
    <message>
        <source>&amp;Experiment setup…</source>
        <extracomment>Menu item: opens the panel that chooses the beams, the biprism voltage, the source&apos;s coherence and the arrival times.</extracomment>
        <translation>&amp;Montaje experimental…</translation>
    </message>
    <message>
        <source>&amp;Intensity profile</source>
        <extracomment>Menu item: opens the window with the histogram of the hits across the screen.</extracomment>
        <translation>&amp;Perfil de intensidad</translation>
    </message>
    <message>
        <source>&amp;Build-up series…</source>
        <extracomment>Menu item: pictures of one screen at growing electron counts.</extracomment>
        <translation>&amp;Serie de acumulación…</translation>
    </message>
    <message>
        <source>Projector &amp;view</source>
        <extracomment>Menu item: the detection screen full screen, for a projector.</extracomment>
        <translation>&amp;Vista para proyector</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de Velmora</translation>
    </message>
    <message>
        <source>Picture &amp;type</source>
        <extracomment>Submenu, and the build-up series dialog&apos;s choice: whether the pictures show the dots as the screen does, or the exposure, each pixel as bright as the electrons that hit it.</extracomment>
        <translation>&amp;Tipo de imagen</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <extracomment>A picture&apos;s look: a white dot for each electron, as the screen shows them.</extracomment>
        <translation>&amp;Puntos</translation>
    </message>
    <message>
        <source>E&amp;xposure</source>
        <extracomment>A picture&apos;s look: each pixel as bright as the electrons that hit it, as on a film.</extracomment>
        <translation>&amp;Exposición</translation>
    </message>
    <message>
        <source>Predict &amp;first</source>
        <extracomment>Menu item, a switch: hides the theory curve, the measured numbers and the teacher&apos;s notes so that the students predict the pattern before they see the answers.</extracomment>
        <translation>Predecir a&amp;ntes</translation>
    </message>
    <message>
        <source>Reveal the ans&amp;wers</source>
        <extracomment>Menu item: shows again everything &quot;Predict first&quot; hides, in every window.</extracomment>
        <translation>Mostrar r&amp;espuestas</translation>
    </message>
</context>
<context>
    <name>TeacherNotes</name>
    <message>
        <source>&lt;h3&gt;Notes for the teacher&lt;/h3&gt;&lt;p&gt;The answers to the questions &lt;i&gt;For the class&lt;/i&gt; on the Help page, with the numbers behind them. The Help page itself gives no answers, so it can be shown or handed out to the students as it is.&lt;/p&gt;&lt;h4&gt;The numbers of the standard experiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe periods across its %12 mm.&lt;/li&gt;&lt;li&gt;Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average number of electrons; one beam alone gives %16 times the average everywhere.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Fewer. With one beam a dark stripe gets %16 times the average, with both beams only %15 times, while a bright stripe gets %14 times. Opening the second path takes electrons away from the dark stripes and brings them to the bright ones; over the whole screen twice as many arrive. It is the two waves that add, not the two beams&apos; counts: the chance of a hit follows the square of their sum.&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;The paths can now be told apart. Nothing stops or slows the electrons, but each one carries a record of the side it passed, and paths that can be told apart do not interfere, whether or not anyone reads the record. The two beams&apos; counts then simply add: %16 + %16 times the average everywhere, all the electrons and no fringes.&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing is %21 mm, %22 periods.&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;No. The source sets the visibility, not the number of electrons: every electron lands by the same washed-out pattern. More electrons only measure the visibility more precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it ten times smaller. Where the source washes the fringes out altogether, the profile says that none are expected.&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Where an electron lands depends only on its own wave, not on when it comes or on the others: there is only one in the apparatus at a time, so each interferes only with itself. Regular or random, the same pattern builds up. At random times the number in one second follows a Poisson distribution, on average the flux and spread by about its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between electrons last 1 s on average.&lt;/p&gt;</source>
        <extracomment>The help&apos;s page for the teacher, in HTML: the answers to the questions &quot;For the class&quot; of the help&apos;s sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the screen in mm, %11 the number of fringes, %12 the screen&apos;s width in mm, %13 the visibility, %14 and %15 a bright and a dark stripe&apos;s share of the average, %16 one beam&apos;s share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage, %21 and %22 the spacing and fringes at half the voltage.</extracomment>
        <translation>&lt;h3&gt;Notas para el profesor&lt;/h3&gt;&lt;p&gt;Las respuestas a las preguntas &lt;i&gt;Para la clase&lt;/i&gt; de la página Ayuda, con los números que las sostienen. La página Ayuda no da ninguna respuesta, así que puede mostrarse o repartirse tal cual a los alumnos.&lt;/p&gt;&lt;h4&gt;Los números del experimento estándar&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrones de %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Fuente–biprisma %4 mm, cada haz desviado %5 µrad, fuentes virtuales separadas d = %6 µm, L = %7 mm; λ·L/d = %8 µm, ampliado %9 veces: %10 mm en la pantalla, %11 periodos de franjas en sus %12 mm.&lt;/li&gt;&lt;li&gt;Visibilidad %13: una franja clara recibe %14 veces y una oscura %15 veces el número medio de electrones; un solo haz da %16 veces la media en todas partes.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Un haz bloqueado&lt;/h4&gt;&lt;p&gt;Menos. Con un solo haz, una franja oscura recibe %16 veces la media; con los dos, solo %15 veces, mientras que una franja clara recibe %14 veces. Abrir el segundo camino quita electrones a las franjas oscuras y los lleva a las claras; en toda la pantalla llegan el doble. Lo que se suma son las dos ondas, no los recuentos de los dos haces: la probabilidad de impacto sigue el cuadrado de su suma.&lt;/p&gt;&lt;h4&gt;¿Qué camino?&lt;/h4&gt;&lt;p&gt;Ahora los caminos se pueden distinguir. Nada detiene ni frena a los electrones, pero cada uno lleva un registro del lado por el que pasó, y los caminos distinguibles no interfieren, lo lea alguien o no. Los recuentos de los dos haces simplemente se suman: %16 + %16 veces la media en todas partes, todos los electrones y ninguna franja.&lt;/p&gt;&lt;h4&gt;La tensión del biprisma&lt;/h4&gt;&lt;p&gt;A la mitad de distancia. Con el doble de tensión cada haz se desvía %17 µrad, las fuentes virtuales quedan a %18 µm y la interfranja λ·L/d se reduce a la mitad: %19 mm en la pantalla en lugar de %10 mm, %20 periodos en lugar de %11. Con la mitad de tensión la interfranja es de %21 mm, %22 periodos.&lt;/p&gt;&lt;h4&gt;Coherencia: el tamaño de la fuente&lt;/h4&gt;&lt;p&gt;No. La visibilidad la fija la fuente, no el número de electrones: cada electrón llega según el mismo patrón difuminado. Más electrones solo miden la visibilidad con más precisión; su error disminuye como 1/√N, así que cien veces más electrones lo hacen diez veces menor. Cuando la fuente difumina del todo las franjas, el perfil indica que no se espera ninguna.&lt;/p&gt;&lt;h4&gt;Tiempos de llegada aleatorios&lt;/h4&gt;&lt;p&gt;Dónde cae un electrón depende solo de su propia onda, no de cuándo llega ni de los demás: solo hay uno cada vez en el aparato, así que cada uno interfiere solo consigo mismo. Regulares o aleatorios, se forma el mismo patrón. Con tiempos aleatorios, el número de electrones en un segundo sigue una distribución de Poisson: de media el flujo, con una dispersión de más o menos su raíz cuadrada (con un flujo de 100, unos 100 ± 10); con un flujo de 1, las pausas entre electrones duran 1 s de media.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>the pages could not be made</source>
        <translation>no se pudieron crear las páginas</translation>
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
        <translation>No se pudo guardar el PDF como %1: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <extracomment>An error box&apos;s text: %1 is the reason printing failed.</extracomment>
        <translation>No se pudo imprimir: %1</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <extracomment>Menu item and button: a submenu of paper sizes follows.</extracomment>
        <translation>Guardar como PD&amp;F</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <extracomment>Menu item and button: prints through the system&apos;s print dialog.</extracomment>
        <translation>Imprimir &amp;hoja…</translation>
    </message>
</context>
</TS>
