<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Electron biprism simulation: interference fringes from single electron hits.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Velmora developers&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;the GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (built with Qt %4)&lt;/p&gt;</source>
        <extracomment>The About box&apos;s text, in HTML. %1 is the program&apos;s name, %2 its version, %3 and %4 Qt&apos;s versions. The licence&apos;s name and the link stay as they are.</extracomment>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Моделирование опыта с электронной бипризмой: интерференционные полосы из попаданий отдельных электронов.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Разработчики Velmora&lt;/p&gt;&lt;p&gt;Лицензия: GPL-3.0-or-later. %1 — свободная программа: вы можете распространять и/или изменять её на условиях GNU General Public License в том виде, в каком она опубликована Free Software Foundation, — версии 3 лицензии либо (по вашему выбору) любой более поздней версии. Программа распространяется БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ. Подробнее см. &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (собрано с Qt %4)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>О программе %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Flux up</source>
        <extracomment>The upper and lower halves of the flux&apos;s arrow button, as a screen reader names them.</extracomment>
        <translation>Увеличить поток</translation>
    </message>
    <message>
        <source>Flux down</source>
        <translation>Уменьшить поток</translation>
    </message>
    <message>
        <source>Raises the electron flux one step</source>
        <translation>Увеличивает поток электронов на одну ступень</translation>
    </message>
    <message>
        <source>Lowers the electron flux one step</source>
        <translation>Уменьшает поток электронов на одну ступень</translation>
    </message>
    <message>
        <source>Pattern</source>
        <extracomment>What a screen reader calls the description of the dots&apos; pattern on the detection screen.</extracomment>
        <translation>Картина</translation>
    </message>
</context>
<context>
    <name>BuildUpSeries</name>
    <message>
        <source>Enter the electron counts, for example 10, 100, 3000.</source>
        <translation>Введите числа электронов, например 10, 100, 3000.</translation>
    </message>
    <message>
        <source>A series has at most %1 counts; these are %2.</source>
        <translation>Чисел в серии может быть не больше %1, а здесь их %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of electrons.</source>
        <translation>«%1» — не целое число электронов.</translation>
    </message>
    <message>
        <source>Each count must be from %1 to %2; %3 is not.</source>
        <translation>Каждое число должно быть от %1 до %2, а %3 в эти пределы не входит.</translation>
    </message>
    <message>
        <source>The counts must rise from left to right, but %1 follows %2.</source>
        <translation>Числа должны возрастать слева направо, но после %2 идёт %1.</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>The caption under each picture of a series: N, the number of electrons on it, is %1.</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>Save build-up series</source>
        <translation>Сохранить серию снимков</translation>
    </message>
    <message>
        <source>Save build-up series for printing</source>
        <translation>Сохранить серию снимков для печати</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time left until the next picture of a build-up series, in seconds.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>The time left until the next picture of a build-up series, in minutes.</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>The time left until the next picture of a build-up series, in hours.</extracomment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>Picture %1 of %2, %3 of %4 electrons, about %5 left</source>
        <extracomment>The progress of a build-up series while it runs: the picture due (%1) of all of them (%2), the electrons on the screen (%3) against that picture&apos;s count (%4), and the time until it is taken (%5, &quot;4 s&quot;).</extracomment>
        <translation>Снимок %1 из %2, %3 из %4 электронов, осталось около %5</translation>
    </message>
</context>
<context>
    <name>HandlerErrors</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no message of its own.</extracomment>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <extracomment>The help window&apos;s title.</extracomment>
        <translation>Справка Velmora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What you see&lt;/h3&gt;&lt;p&gt;The black area is the detection screen of the experiment. It stands for 1 cm² of a real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is one electron that hit the screen.&lt;/p&gt;&lt;h3&gt;The biprism&lt;/h3&gt;&lt;p&gt;The biprism is a thin positively charged wire between two earthed plates. The electron&apos;s wave passes on both sides of the wire, and the wire&apos;s field bends the two parts towards each other, so that they overlap on the screen.&lt;/p&gt;&lt;h3&gt;The pattern&lt;/h3&gt;&lt;p&gt;Each electron goes through the biprism as a wave along two paths at once. Behind it the two waves overlap: where they add up, electrons arrive often; where they cancel, rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) across the screen, one every %4 mm. Counting the half stripes at the two edges, there are %5 bright stripes and %3 dark ones.&lt;/p&gt;&lt;p&gt;The fringes&apos; visibility is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. A bright stripe gets %8 times, a dark stripe %9 times the average number of electrons, so bright stripes are %10 times as bright as dark ones. The dark stripes are not black because the source of the electrons is not a point: waves from different points of it make patterns that are a little shifted, and together they wash the dark stripes partly out (partial coherence). So the source&apos;s coherence sets the visibility: the smaller the source, the closer the visibility comes to 1.&lt;/p&gt;&lt;p&gt;Where a single electron lands is random: one dot tells you nothing about the pattern. Only many random hits, each more likely where the wave is strong, build up the fringes. With ten electrons you see no pattern, with a few thousand the stripes are clear.&lt;/p&gt;&lt;p&gt;There is never more than one electron in the apparatus at a time. Even at %11 electrons per second they are on average %12 µs apart, and each one spends only a few nanoseconds on its way through the microscope. So each dot is one electron on its own, arriving at one place at random, and yet the pattern builds up.&lt;/p&gt;</source>
        <extracomment>The help&apos;s first sections, in HTML. %1 … %12 are numbers the program fills in.</extracomment>
        <translation>&lt;h3&gt;Что вы видите&lt;/h3&gt;&lt;p&gt;Чёрное поле — это экран детектора в опыте. Он изображает 1 см² настоящего экрана за электронной бипризмой: %1 мм в ширину и %2 мм в высоту. Каждая белая точка — один электрон, попавший на экран.&lt;/p&gt;&lt;h3&gt;Бипризма&lt;/h3&gt;&lt;p&gt;Бипризма — это тонкая положительно заряженная нить между двумя заземлёнными пластинами. Волна электрона проходит по обе стороны нити, а электрическое поле нити отклоняет обе части волны навстречу друг другу, так что на экране они перекрываются.&lt;/p&gt;&lt;h3&gt;Картина&lt;/h3&gt;&lt;p&gt;Каждый электрон проходит через бипризму как волна — сразу по двум путям. За бипризмой две волны накладываются: там, где они усиливают друг друга, электроны попадают часто, где гасят — редко. Эта двухлучевая интерференция даёт на экране чередование светлых и тёмных полос; число периодов полос (светлая плюс тёмная) — %3, один период на каждые %4 мм. Если считать и половинки полос у двух краёв, светлых полос — %5, тёмных — %3.&lt;/p&gt;&lt;p&gt;Видность полос равна %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. На светлую полосу приходится в %8 раза больше электронов, чем в среднем, на тёмную — лишь %9 от среднего, так что отношение яркостей светлой и тёмной полос равно %10. Тёмные полосы не чёрные, потому что источник электронов — не точка: волны от разных его точек дают немного сдвинутые друг относительно друга картины, и вместе они частично заполняют тёмные полосы (частичная когерентность). Значит, видность задаётся когерентностью источника: чем меньше источник, тем ближе видность к 1.&lt;/p&gt;&lt;p&gt;Куда попадёт отдельный электрон — дело случая: по одной точке ничего нельзя сказать о картине. Только множество случайных попаданий, каждое из которых вероятнее там, где волна сильнее, складывается в полосы. При десяти электронах картины не видно, при нескольких тысячах полосы отчётливы.&lt;/p&gt;&lt;p&gt;В приборе никогда не бывает больше одного электрона одновременно. Даже при %11 электронов в секунду между ними в среднем %12 мкс, а через микроскоп каждый электрон летит всего несколько наносекунд. Значит, каждая точка — это один электрон сам по себе, попавший в случайное место, и всё же картина складывается.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The electrons&apos; wavelength&lt;/h3&gt;&lt;p&gt;The program stands for electrons accelerated through %1 kV, as in the classic experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p follows from relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, with m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) would give %4 pm.)&lt;/p&gt;&lt;p&gt;The source lies %5 mm in front of the biprism, whose field deflects each beam by %6 µrad towards the other. So the beams seem to come from two virtual sources d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and the microscope&apos;s lenses magnify them %11 times onto the screen: %10 µm · %11 = %12 mm, the spacing of the %13 fringes you see.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the wavelength, in HTML. %1 is the energy in keV (the voltage in kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without relativity, %5 the source&apos;s distance to the biprism in mm, %6 the deflection in µrad, %7 the virtual sources&apos; separation d in µm, %8 the distance from the biprism to the plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm, %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes. &quot;de Broglie&quot; is the physicist&apos;s name.</extracomment>
        <translation>&lt;h3&gt;Длина волны электронов&lt;/h3&gt;&lt;p&gt;Программа изображает электроны, ускоренные напряжением %1 кВ, как в классических опытах: кинетическая энергия каждого E = %1 кэВ. При такой скорости их импульс p находят по теории относительности: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 кэВ, где m&lt;sub&gt;e&lt;/sub&gt;c² = 511 кэВ. Их длина волны де Бройля λ = h/p = h·c/(p·c) = %3 пм, где h·c = 1240 кэВ·пм. (Без теории относительности формула λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) дала бы %4 пм.)&lt;/p&gt;&lt;p&gt;Источник находится в %5 мм перед бипризмой, поле которой отклоняет каждый пучок на %6 мкрад в сторону другого. Поэтому пучки как будто выходят из двух мнимых источников, находящихся на расстоянии d = 2 · %5 мм · %6 мкрад = %7 мкм друг от друга. Пучки перекрываются в %8 мм за бипризмой, на расстоянии L = %9 мм от мнимых источников. Там ширина полосы λ·L/d = %10 мкм, и линзы микроскопа увеличивают картину на экране в %11 раз: %10 мкм · %11 = %12 мм — ширина полос, которые вы видите (число полос — %13).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <extracomment>A toggle button of the help window: shows the page with the answers to the questions for the class instead of the help.</extracomment>
        <translation>Заметки для учителя</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dots and exposure&lt;/h3&gt;&lt;p&gt;On the screen each electron is a white dot. From some 70000 electrons on, the dots cover the bright stripes completely and they look plain white. &lt;b&gt;Exposure&lt;/b&gt; shows the same electrons as a film or a counting detector records them: each pixel is the brighter, the more electrons hit it, and the brightest pixel is white. The brightness follows the square root of the count, so the stripes keep their shape at any number of electrons, and the grain of chance stays visible. Choose it under &lt;b&gt;Picture type&lt;/b&gt; in the screen&apos;s menu for copying and saving a picture, in the &lt;b&gt;Build-up series&lt;/b&gt; dialog, and with &lt;b&gt;E&lt;/b&gt; in the projector view.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the exposure, in HTML. Name the menu items and the button by their translated captions, in &lt;b&gt;&lt;/b&gt;; E is the key&apos;s letter, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Точки и экспозиция&lt;/h3&gt;&lt;p&gt;На экране каждый электрон — белая точка. Примерно с 70000 электронов точки полностью покрывают светлые полосы, и те выглядят просто белыми. &lt;b&gt;Экспозиция&lt;/b&gt; показывает те же электроны так, как их записывает фотоплёнка или счётный детектор: каждый пиксель тем ярче, чем больше электронов в него попало, а самый яркий пиксель белый. Яркость растёт как квадратный корень из числа попаданий, поэтому полосы сохраняют свою форму при любом числе электронов, а зернистость случая остаётся видна. Её выбирают в подменю &lt;b&gt;Тип изображения&lt;/b&gt; в меню экрана для копирования и сохранения изображения, в окне &lt;b&gt;Серия снимков&lt;/b&gt; и клавишей &lt;b&gt;E&lt;/b&gt; в режиме проектора.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; starts a steady stream of electrons; &lt;b&gt;Stop&lt;/b&gt; stops it. The electrons come at regular times: a simplification, since a real source sends them at random moments (see &lt;i&gt;Random arrival times&lt;/i&gt; below).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add 1 el.&lt;/b&gt; sends a single electron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; sends one second&apos;s worth of electrons at once; the time moves on by one second.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear&lt;/b&gt; wipes the screen and sets the time back to 0; a running stream goes on.&lt;/li&gt;&lt;li&gt;The small &lt;b&gt;arrow button&lt;/b&gt; beside &lt;i&gt;Electron flux&lt;/i&gt; raises (upper half) or lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to %2. With one beam blocked only about half of them reach the screen. Hold it down to change the flux quickly.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Time&lt;/i&gt; shows the simulated seconds since the last Clear.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the buttons &lt;b&gt;Run&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Add 1 el.&lt;/b&gt; and &lt;b&gt;Step&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move the focus along all controls, the arrow button included, which Tab skips. On the arrow button, &lt;b&gt;Up&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; raises the flux and &lt;b&gt;Down&lt;/b&gt; lowers it.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menu key&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; or a right click on the screen opens the menu with all of these, saving a picture for printing and About.&lt;/li&gt;&lt;li&gt;In the projector view: &lt;b&gt;Space&lt;/b&gt; runs or stops, &lt;b&gt;S&lt;/b&gt; steps, &lt;b&gt;A&lt;/b&gt; adds one electron, &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; change the flux, &lt;b&gt;Delete&lt;/b&gt; clears, &lt;b&gt;F1&lt;/b&gt; shows this help, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;F11&lt;/b&gt; leaves it.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The intensity profile&lt;/h3&gt;&lt;p&gt;The profile window counts the electrons in narrow strips across the screen and draws the counts as bars: where the bars are high, many electrons arrived. A bar&apos;s height is its count per millimetre of the screen, so the narrower strips at the two edges stand as high as the others; below the bars is the position on the screen in mm. The curve is what the theory expects for the same number of electrons. The more electrons, the closer the bars come to the curve. Its buttons copy the plot, save it as a picture, and save the counts as a table for a spreadsheet.&lt;/p&gt;&lt;p&gt;The window gives the visibility measured from the hits only when the stripes are clearly more than chance: with only a few electrons, chance alone can make stripes that are not there, so the window shows a number only where noise alone would do so less than once in 100000 times. Until then it says that no fringes are detectable yet. The number comes with a range, for example 0.79 ± 0.02: among the screens that show a number, in about two of three the true visibility lies within it. Near 1 the range is lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.&lt;/p&gt;&lt;p&gt;The window also measures the fringe period, the distance from one bright stripe to the next, for example period %4 ± %7 mm, once noise alone would show a period less than once in 1000 times. The ± is one standard error: in about two of three measurements the true period lies between %5 and %6 mm. This is what you measure to find the wavelength: the period divided by the lenses&apos; magnification is λ·L/d.&lt;/p&gt;&lt;h3&gt;The build-up series&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Build-up series&lt;/b&gt; in the screen&apos;s menu takes pictures of one screen as it fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in the famous pictures of this experiment. &lt;b&gt;Start&lt;/b&gt; clears the screen and runs at the flux you set; each picture is taken the moment the screen holds exactly that many electrons, and the stream stops after the last. The pictures then stand side by side in a window, from where you can save them as one picture, or for printing. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt; or a maximise during a series ends it: the pictures taken so far still open side by side.&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the controls, the keys and the tools, in HTML. Name the buttons and menu items by their translated captions, in &lt;b&gt;&lt;/b&gt;. %1 and %2 are the flux&apos;s range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus and plus its error %7. S and A are the keys&apos; letters, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Элементы управления&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Пуск&lt;/b&gt; запускает равномерный поток электронов; &lt;b&gt;Стоп&lt;/b&gt; останавливает его. Электроны приходят через равные промежутки времени — это упрощение: настоящий источник испускает их в случайные моменты (см. &lt;i&gt;Случайные моменты прихода&lt;/i&gt; ниже).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ещё 1 эл.&lt;/b&gt; посылает один электрон.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Шаг&lt;/b&gt; сразу посылает все электроны одной секунды; время увеличивается на одну секунду.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Сброс&lt;/b&gt; очищает экран и возвращает время к 0; идущий поток при этом продолжается.&lt;/li&gt;&lt;li&gt;Маленькая &lt;b&gt;кнопка со стрелками&lt;/b&gt; рядом с надписью &lt;i&gt;Поток&lt;/i&gt; увеличивает (верхняя половина) или уменьшает (нижняя половина) поток — число электронов, попадающих на 1 см² за секунду, от %1 до %2. Если один пучок перекрыт, до экрана доходит лишь примерно половина из них. Если удерживать её нажатой, поток меняется быстро.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Время&lt;/i&gt; показывает модельные секунды с последнего сброса.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Клавиши&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; и &lt;b&gt;Shift+Tab&lt;/b&gt; переводят фокус между кнопками &lt;b&gt;Пуск&lt;/b&gt;, &lt;b&gt;Сброс&lt;/b&gt;, &lt;b&gt;Стоп&lt;/b&gt;, &lt;b&gt;Ещё 1 эл.&lt;/b&gt; и &lt;b&gt;Шаг&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; или &lt;b&gt;Пробел&lt;/b&gt; нажимает кнопку, на которой стоит фокус.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Клавиши со стрелками&lt;/b&gt; переводят фокус по всем элементам управления, включая кнопку со стрелками, которую Tab пропускает. На кнопке со стрелками &lt;b&gt;стрелка вверх&lt;/b&gt; или &lt;b&gt;Пробел&lt;/b&gt; увеличивает поток, а &lt;b&gt;стрелка вниз&lt;/b&gt; уменьшает его.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Клавиша контекстного меню&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; или щелчок правой кнопкой мыши по экрану открывает меню со всеми этими командами, а также «Сохранить изображение для печати» и «О программе».&lt;/li&gt;&lt;li&gt;В режиме проектора: &lt;b&gt;Пробел&lt;/b&gt; запускает или останавливает, &lt;b&gt;S&lt;/b&gt; делает шаг, &lt;b&gt;A&lt;/b&gt; добавляет один электрон, &lt;b&gt;Стрелка вверх&lt;/b&gt; и &lt;b&gt;Стрелка вниз&lt;/b&gt; меняют поток, &lt;b&gt;Delete&lt;/b&gt; сбрасывает, &lt;b&gt;F1&lt;/b&gt; открывает эту справку, &lt;b&gt;Esc&lt;/b&gt; или &lt;b&gt;F11&lt;/b&gt; закрывает режим.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Профиль интенсивности&lt;/h3&gt;&lt;p&gt;Окно профиля подсчитывает электроны в узких интервалах по ширине экрана и изображает эти числа столбиками: где столбики высокие, электронов пришло много. Высота столбика — это число электронов в его интервале на миллиметр ширины экрана, поэтому более узкие интервалы у двух краёв не оказываются ниже остальных; под столбиками указано положение на экране в мм. Кривая показывает, чего ожидает теория для того же числа электронов. Чем больше электронов, тем ближе столбики к кривой. Кнопки окна копируют график, сохраняют его как изображение и сохраняют числа в виде таблицы для электронных таблиц.&lt;/p&gt;&lt;p&gt;Видность, измеренную по попаданиям, окно называет, только когда полосы явно не случайны: при малом числе электронов одна лишь случайность может изобразить полосы, которых нет, и число появляется, только если один шум показал бы его реже чем в одном случае из 100000. До тех пор окно сообщает, что полосы пока не обнаружены. Число даётся с погрешностью, например 0,79 ± 0,02: среди экранов, на которых число показано, примерно в двух из трёх истинная видность лежит в этих пределах. Вблизи 1 пределы несимметричны, например 0,93 +0,07 −0,20, потому что видность не может превышать 1.&lt;/p&gt;&lt;p&gt;Окно измеряет и период полос — расстояние от одной светлой полосы до следующей, например период %4 ± %7 мм, как только один шум показал бы его реже чем в одном случае из 1000. ± — это одна стандартная ошибка: примерно в двух из трёх измерений истинный период лежит между %5 и %6 мм. Именно его измеряют, чтобы найти длину волны: период, делённый на увеличение линз, равен λ·L/d.&lt;/p&gt;&lt;h3&gt;Серия снимков&lt;/h3&gt;&lt;p&gt;Пункт &lt;b&gt;Серия снимков&lt;/b&gt; в меню экрана делает снимки одного и того же экрана по мере его заполнения — при выбранных вами возрастающих числах электронов: по умолчанию 10, 100, 3000, 20000 и 70000, как на знаменитых снимках этого опыта. &lt;b&gt;Начать&lt;/b&gt; очищает экран и запускает поток с заданной вами величиной; каждый снимок делается в тот момент, когда на экране ровно столько электронов, а после последнего поток останавливается. Затем снимки выстраиваются рядом в отдельном окне, откуда их можно сохранить одним изображением или для печати. &lt;b&gt;Стоп&lt;/b&gt;, &lt;b&gt;Сброс&lt;/b&gt; или разворачивание окна во время серии завершают её: уже сделанные снимки всё равно открываются рядом.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the projector view, &lt;b&gt;P&lt;/b&gt; shows or hides the intensity profile under the picture.&lt;/li&gt;</source>
        <translation>&lt;li&gt;В режиме проектора &lt;b&gt;P&lt;/b&gt; показывает или скрывает профиль интенсивности под изображением.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Without F1, F11 or a Menu key, as on a Chromebook: &lt;b&gt;%1&lt;/b&gt; shows this help, &lt;b&gt;%2&lt;/b&gt; opens and leaves the projector view, &lt;b&gt;%3&lt;/b&gt; opens the screen&apos;s menu.&lt;/li&gt;</source>
        <extracomment>%1, %2 and %3 are keys, such as Ctrl+Shift+H.</extracomment>
        <translation>&lt;li&gt;Без клавиш F1, F11 и клавиши меню, как на Chromebook: &lt;b&gt;%1&lt;/b&gt; показывает эту справку, &lt;b&gt;%2&lt;/b&gt; открывает и закрывает режим проектора, &lt;b&gt;%3&lt;/b&gt; открывает меню экрана.&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>PageFit</name>
    <message>
        <source>Turn the phone on its side for a larger picture and larger buttons.</source>
        <extracomment>Under the window on a phone held upright, in a browser.</extracomment>
        <translation>Поверните телефон горизонтально, чтобы изображение и кнопки стали крупнее.</translation>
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
        <translation>Velmora, моделирование опыта с электронной бипризмой, нарисованное одной картинкой. Для программы чтения с экрана её показания и элементы управления находятся прямо перед ней.</translation>
    </message>
    <message>
        <source>Readouts</source>
        <extracomment>The web page&apos;s group of lines a screen reader says as they change.</extracomment>
        <translation>Показания</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The web page&apos;s group of the main window&apos;s buttons and flux, for a screen reader.</extracomment>
        <translation>Элементы управления</translation>
    </message>
</context>
<context>
    <name>PatternWords</name>
    <message>
        <source>empty</source>
        <extracomment>The detection screen&apos;s pattern as a screen reader says it: no dots at all.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>scattered dots, no pattern yet</source>
        <extracomment>The detection screen&apos;s pattern: a few dots, no stripes to be seen yet.</extracomment>
        <translation>разрозненные точки, картины пока нет</translation>
    </message>
    <message>
        <source>stripes begin to show</source>
        <extracomment>The detection screen&apos;s pattern: the interference fringes are starting to appear.</extracomment>
        <translation>начинают проступать полосы</translation>
    </message>
    <message numerus="yes">
        <source>%n bright</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n светлая</numerusform>
            <numerusform>%n светлые</numerusform>
            <numerusform>%n светлых</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n тёмная</numerusform>
            <numerusform>%n тёмные</numerusform>
            <numerusform>%n тёмных</numerusform>
        </translation>
    </message>
    <message>
        <source>clear stripes: %1 and %2, about %3 mm apart</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes. %1 is &quot;5 bright&quot;, %2 &quot;4 dark&quot;, %3 the distance between two bright fringes in millimetres, &quot;3.4&quot;.</extracomment>
        <translation>чёткие полосы: %1 и %2, примерно через %3 мм</translation>
    </message>
    <message>
        <source>no stripes: the dots spread evenly</source>
        <extracomment>The detection screen&apos;s pattern with a beam blocked or marked: no fringes at all.</extracomment>
        <translation>полос нет: точки распределены равномерно</translation>
    </message>
    <message>
        <source>clear stripes</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes, said without their count and spacing while &quot;Predict first&quot; hides them.</extracomment>
        <translation>чёткие полосы</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Could not save the picture as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось сохранить изображение в файл %1: %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Save picture for printing</source>
        <translation>Сохранить изображение для печати</translation>
    </message>
</context>
<context>
    <name>PrintablePicture</name>
    <message>
        <source>%1 · %2 · %3 · screen 1 cm²</source>
        <extracomment>The caption under a picture for printing: %1 the electron count (&quot;5000 electrons&quot;), %2 the time readout, %3 the flux readout; the screen stands for 1 cm².</extracomment>
        <translation>%1 · %2 · %3 · экран 1 см²</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>the printer reported an error</source>
        <translation>принтер сообщил об ошибке</translation>
    </message>
</context>
<context>
    <name>ProfileExport</name>
    <message>
        <source>Save plot</source>
        <translation>Сохранить график</translation>
    </message>
    <message>
        <source>Could not save the plot as %1: %2</source>
        <translation>Не удалось сохранить график в файл %1: %2</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Сохранить данные</translation>
    </message>
    <message>
        <source>Could not save the data as %1: %2</source>
        <translation>Не удалось сохранить данные в файл %1: %2</translation>
    </message>
    <message>
        <source>Velmora intensity profile</source>
        <translation>Velmora: профиль интенсивности</translation>
    </message>
    <message>
        <source>electrons: %1</source>
        <translation>число электронов: %1</translation>
    </message>
    <message>
        <source>the screen is %1 mm wide; X from its left edge; the bins are whole pixel columns</source>
        <translation>ширина экрана %1 мм; X отсчитывается от левого края; интервалы — целые столбцы пикселей</translation>
    </message>
    <message>
        <source>theory: the interference pattern&apos;s mean count in the bin for this many electrons</source>
        <translation>теория: среднее число попаданий в интервал по интерференционной картине при таком числе электронов</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <extracomment>A comment line of the saved table naming the experiment setup behind its counts.</extracomment>
        <translation>схема опыта: %1</translation>
    </message>
    <message>
        <source>Save data for students</source>
        <translation>Сохранить данные для учеников</translation>
    </message>
    <message>
        <source>electrons_per_mm: the count over the bin&apos;s width; its error: the count&apos;s square root over the width</source>
        <extracomment>A comment line of the saved table on its last two columns.</extracomment>
        <translation>electrons_per_mm: число попаданий, делённое на ширину интервала; его ошибка: корень из числа попаданий, делённый на ширину</translation>
    </message>
</context>
<context>
    <name>ProfileSheet</name>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Сохранить как PD&amp;F</translation>
    </message>
    <message>
        <source>Save as PDF for st&amp;udents</source>
        <extracomment>On the plot&apos;s menu: the worksheet without the answers, as the students&apos; table.</extracomment>
        <translation>Сохранить PDF для у&amp;чеников</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>Print for stude&amp;nts…</source>
        <translation>Печать для уч&amp;еников…</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The Close button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>От&amp;мена</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it and does nothing.</extracomment>
        <translation>Отмена</translation>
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
        <translation>Время = %1 с</translation>
    </message>
    <message>
        <source>Electron flux = %1 el./s/cm^2</source>
        <extracomment>The flux label. %1 is the electron flux, padded to five characters, in electrons per second per square centimetre. At &quot;10000&quot; the label must end before the flux&apos;s arrow button: shorten the words, not the unit.</extracomment>
        <translation>Поток = %1 эл./(с·см²)</translation>
    </message>
    <message>
        <source>1 electron</source>
        <extracomment>A count of electrons, on its own or in longer texts: the window titles, picture captions, the file names offered.</extracomment>
        <translation>1 электрон</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons</source>
        <extracomment>A count of electrons other than one; %n is the number.</extracomment>
        <translation>
            <numerusform>%n электрон</numerusform>
            <numerusform>%n электрона</numerusform>
            <numerusform>%n электронов</numerusform>
        </translation>
    </message>
    <message>
        <source>no fringes detectable yet (1 electron)</source>
        <extracomment>Shown instead of the fringe visibility while the hits cannot yet be told from a screen without fringes (a statistical test at a false-alarm rate of 1e-5).</extracomment>
        <translation>полосы пока не обнаружены (1 электрон)</translation>
    </message>
    <message numerus="yes">
        <source>no fringes detectable yet (%n electrons)</source>
        <extracomment>As &quot;no fringes detectable yet (1 electron)&quot;, for other counts; %n is the count.</extracomment>
        <translation>
            <numerusform>полосы пока не обнаружены (%n электрон)</numerusform>
            <numerusform>полосы пока не обнаружены (%n электрона)</numerusform>
            <numerusform>полосы пока не обнаружены (%n электронов)</numerusform>
        </translation>
    </message>
    <message>
        <source>visibility %1 (theory %2)</source>
        <extracomment>The measured fringe visibility with its 68 % interval, &quot;0.799 ± 0.004&quot;, or &quot;0.93 +0.07 −0.20&quot; where the interval is lopsided (near 0 or 1), and the theory&apos;s value, &quot;0.80&quot;. Visibility (contrast) is (Imax − Imin)/(Imax + Imin).</extracomment>
        <translation>видность %1 (теория %2)</translation>
    </message>
    <message>
        <source>Time: 1 second</source>
        <extracomment>What a screen reader says for the time label.</extracomment>
        <translation>Время: 1 секунда</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n seconds</source>
        <extracomment>What a screen reader says for the time label; %n is the simulated time in seconds.</extracomment>
        <translation>
            <numerusform>Время: %n секунда</numerusform>
            <numerusform>Время: %n секунды</numerusform>
            <numerusform>Время: %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Electron flux: 1 electron per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label: the units in words, no abbreviations.</extracomment>
        <translation>Поток электронов: 1 электрон в секунду на квадратный сантиметр</translation>
    </message>
    <message numerus="yes">
        <source>Electron flux: %n electrons per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label; %n is the flux.</extracomment>
        <translation>
            <numerusform>Поток электронов: %n электрон в секунду на квадратный сантиметр</numerusform>
            <numerusform>Поток электронов: %n электрона в секунду на квадратный сантиметр</numerusform>
            <numerusform>Поток электронов: %n электронов в секунду на квадратный сантиметр</numerusform>
        </translation>
    </message>
    <message>
        <source>The area of the image is 1 square centimetre</source>
        <extracomment>What a screen reader says for the label &quot;The area of the image is 1 cm^2&quot;.</extracomment>
        <translation>Площадь изображения — 1 квадратный сантиметр</translation>
    </message>
    <message>
        <source>1 electron on the screen</source>
        <extracomment>The detection screen&apos;s tooltip and what a screen reader says of it.</extracomment>
        <translation>На экране 1 электрон</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons on the screen</source>
        <extracomment>The detection screen&apos;s tooltip; %n is the number of electrons on it.</extracomment>
        <translation>
            <numerusform>На экране %n электрон</numerusform>
            <numerusform>На экране %n электрона</numerusform>
            <numerusform>На экране %n электронов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Таблицы CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupDescription</name>
    <message>
        <source>right beam blocked</source>
        <extracomment>The right beam is stopped, so only the left one reaches the screen.</extracomment>
        <translation>правый пучок перекрыт</translation>
    </message>
    <message>
        <source>left beam blocked</source>
        <extracomment>The left beam is stopped, so only the right one reaches the screen.</extracomment>
        <translation>левый пучок перекрыт</translation>
    </message>
    <message>
        <source>which-way marked</source>
        <extracomment>A which-way detector marks which side of the biprism each electron passed.</extracomment>
        <translation>путь отмечен</translation>
    </message>
    <message numerus="yes">
        <source>%n fringes</source>
        <extracomment>The number of fringe periods across the screen, set by the biprism voltage.</extracomment>
        <translation>
            <numerusform>%n полоса</numerusform>
            <numerusform>%n полосы</numerusform>
            <numerusform>%n полос</numerusform>
        </translation>
    </message>
    <message>
        <source>coherence %1</source>
        <extracomment>The fringes&apos; modulation V set by the source&apos;s size: 1 fully coherent, 0 no fringes.</extracomment>
        <translation>когерентность %1</translation>
    </message>
    <message>
        <source>random arrivals</source>
        <extracomment>The electrons arrive at random times (a Poisson process), not a fixed count a tick.</extracomment>
        <translation>случайный приход</translation>
    </message>
    <message>
        <source>standard setup</source>
        <translation>стандартная схема</translation>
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
        <translation>&lt;h3&gt;Опыты&lt;/h3&gt;&lt;p&gt;Пункт &lt;b&gt;Настройка опыта…&lt;/b&gt; в меню экрана открывает небольшую панель, где можно перекрыть пучок, пометить пути электронов, изменить напряжение на бипризме или размер источника либо сделать моменты прихода электронов случайными. Изменение действует начиная со следующего электрона: уже попавшие точки остаются до сброса, так что на одном экране могут оказаться две схемы, одна за другой. Окно профиля тогда называет схемы, от которых пришли его электроны, а его кнопка &lt;b&gt;Запомнить как эталон&lt;/b&gt; сохраняет гистограмму в нынешнем виде как контур — и после сброса, и при смене схемы, — чтобы сравнить с ним следующий опыт. &lt;b&gt;Стандартная схема&lt;/b&gt; возвращает всё как было.&lt;/p&gt;&lt;h4&gt;Один пучок перекрыт&lt;/h4&gt;&lt;p&gt;Выберите &lt;i&gt;Только левый пучок&lt;/i&gt; или &lt;i&gt;Только правый пучок&lt;/i&gt; и нажмите «Пуск». Электронов приходит примерно вдвое меньше, чем при двух пучках, и полос нет: электроны равномерно распределяются по экрану. Заслонка задерживает все электроны, которые в неё попадают, — половину всех; прошедшие шли только по одному пути, а одной волне не с чем интерферировать. (Программа считает одиночный пучок равномерным по всему экрану.) В тёмной полосе оба пучка вместе дают %1 от среднего числа электронов, а один пучок — %2.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Вопрос классу:&lt;/i&gt; Если открыть второй путь, электронов в местах тёмных полос станет больше или меньше?&lt;/p&gt;&lt;h4&gt;Какой путь?&lt;/h4&gt;&lt;p&gt;Выберите &lt;i&gt;Оба пучка, путь отмечает детектор&lt;/i&gt;. Приходят все электроны — столько же, сколько при двух открытых пучках, — но полосы исчезли. Теперь каждый электрон несёт метку той стороны, с которой он прошёл, поэтому два пути можно различить, а различимые пути не интерферируют: электроны двух пучков просто складываются.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Вопрос классу:&lt;/i&gt; Электроны ничто не задерживает, и всё же полосы исчезают. Что изменилось?&lt;/p&gt;&lt;h4&gt;Напряжение на бипризме&lt;/h4&gt;&lt;p&gt;Выберите напряжение: чем оно выше, тем больше полос и тем ближе они друг к другу. Поле нити отклоняет каждый пучок на угол, растущий с напряжением, поэтому два мнимых источника, из которых как будто выходят пучки, оказываются дальше друг от друга: расстояние d между ними растёт пропорционально напряжению. Ширина полосы равна λ·L/d (на экране — увеличенная линзами), поэтому с ростом напряжения она уменьшается: при стандартном напряжении число полос — %3, расстояние между ними %4 мм, при удвоенном напряжении число полос — %5, расстояние между ними %6 мм. Экран всегда остаётся внутри области, где два пучка перекрываются.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Вопрос классу:&lt;/i&gt; Если удвоить напряжение, каким станет расстояние между полосами?&lt;/p&gt;&lt;h4&gt;Когерентность: размер источника&lt;/h4&gt;&lt;p&gt;Выберите размер источника. У точечного источника тёмные полосы чёрные (видность 1,0); чем больше источник, тем бледнее полосы, пока очень большой источник не размоет их совсем (0). Каждая точка источника даёт свою картину, немного сдвинутую относительно картин соседних точек; чем больше разброс этих картин, тем сильнее светлые полосы одних заполняют тёмные полосы других. Это и измеряет видность в окне профиля. (В настоящем микроскопе размытие растёт и с напряжением; здесь они разделены, чтобы можно было менять что-то одно.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Вопрос классу:&lt;/i&gt; Если источник так велик, что полос нет, вернутся ли они, если подождать, пока придёт больше электронов?&lt;/p&gt;&lt;h4&gt;Случайные моменты прихода&lt;/h4&gt;&lt;p&gt;Выберите &lt;i&gt;случайно&lt;/i&gt; в списке «Моменты прихода», установите малый поток и нажмите «Пуск». Электроны приходят уже не в ровном ритме: то два почти подряд, то долгая пауза. Каждый покидает источник сам по себе, в момент, который ничем не предопределён заранее: это пуассоновский процесс. Каждый появляется на экране в свой собственный момент; число электронов за секунду случайно, в среднем оно равно потоку. &lt;b&gt;Ещё 1 эл.&lt;/b&gt; по-прежнему посылает ровно один электрон.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Вопрос классу:&lt;/i&gt; Если электроны приходят по одному в случайные моменты, как же всё-таки складываются полосы?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>&amp;Both beams (standard)</source>
        <extracomment>The biprism&apos;s two beams, left and right of its wire, both reaching the screen.</extracomment>
        <translation>&amp;Оба пучка (по умолчанию)</translation>
    </message>
    <message>
        <source>The two beams overlap on the screen and interfere</source>
        <translation>Два пучка перекрываются на экране и интерферируют</translation>
    </message>
    <message>
        <source>&amp;Left beam only (right beam blocked)</source>
        <extracomment>A blocker stops the beam right of the wire; the left one alone reaches the screen.</extracomment>
        <translation>Только &amp;левый пучок (правый перекрыт)</translation>
    </message>
    <message>
        <source>A blocker stops the right beam: half the electrons</source>
        <translation>Заслонка задерживает правый пучок: электронов вдвое меньше</translation>
    </message>
    <message>
        <source>&amp;Right beam only (left beam blocked)</source>
        <extracomment>A blocker stops the beam left of the wire; the right one alone reaches the screen.</extracomment>
        <translation>Только &amp;правый пучок (левый перекрыт)</translation>
    </message>
    <message>
        <source>A blocker stops the left beam: half the electrons</source>
        <translation>Заслонка задерживает левый пучок: электронов вдвое меньше</translation>
    </message>
    <message>
        <source>Both beams, &amp;marked by a which-way detector</source>
        <extracomment>Both beams reach the screen, but a which-way detector marks which side of the wire each electron passed, so the beams no longer interfere.</extracomment>
        <translation>Оба пучка, путь отмечает &amp;детектор</translation>
    </message>
    <message>
        <source>Each electron is marked with the side it passed: all of them arrive, no interference</source>
        <translation>Каждый электрон помечен стороной, с которой он прошёл: доходят все, интерференции нет</translation>
    </message>
    <message>
        <source>point source</source>
        <extracomment>The electron source&apos;s size, which sets how far the fringes are washed out.</extracomment>
        <translation>точечный источник</translation>
    </message>
    <message>
        <source>small source</source>
        <translation>малый источник</translation>
    </message>
    <message>
        <source>medium source</source>
        <translation>средний источник</translation>
    </message>
    <message>
        <source>large source</source>
        <translation>большой источник</translation>
    </message>
    <message>
        <source>very large source</source>
        <translation>очень большой источник</translation>
    </message>
    <message numerus="yes">
        <source>×%1 — %n fringes, %2 mm apart</source>
        <extracomment>The biprism voltage relative to the standard one, the number of fringe periods across the screen it gives, and their spacing on the screen.</extracomment>
        <translation>
            <numerusform>×%1 — %n полоса с шагом %2 мм</numerusform>
            <numerusform>×%1 — %n полосы с шагом %2 мм</numerusform>
            <numerusform>×%1 — %n полос с шагом %2 мм</numerusform>
        </translation>
    </message>
    <message>
        <source> (standard)</source>
        <extracomment>Marks the choice of the standard experiment.</extracomment>
        <translation> (по умолчанию)</translation>
    </message>
    <message>
        <source>%1 — visibility %2</source>
        <extracomment>A source size and the fringes&apos; visibility V it gives (1 for a point source, 0 for no fringes at all).</extracomment>
        <translation>%1 — видность %2</translation>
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
        <translation>Серия снимков</translation>
    </message>
    <message>
        <source>A picture of the screen at each of these &amp;electron counts:</source>
        <translation>Снимок экрана при каждом из этих &amp;чисел электронов:</translation>
    </message>
    <message>
        <source>Electron counts</source>
        <translation>Числа электронов</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the build-up series.</extracomment>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>The screen shows %1. A build-up series starts on a blank screen: clear it now?</source>
        <translation>На экране %1. Серия снимков начинается с пустого экрана: очистить его сейчас?</translation>
    </message>
    <message>
        <source>Clear and &amp;start</source>
        <translation>Очистить и на&amp;чать</translation>
    </message>
    <message>
        <source>Rising from left to right, from %1 to %2, separated by commas, each written without thousands separators (3000, not 3,000). Start clears the screen as Clear does and runs at the current flux; the run stops at the last count.</source>
        <extracomment>%1 and %2 are the smallest and largest counts. Name the Clear button by its caption. A thousands separator (a comma, a point or a space) splits a count in two, so the example shows the separator your language writes.</extracomment>
        <translation>По возрастанию слева направо, от %1 до %2, через запятую, без разделителя тысяч (3000, а не 3&#xa0;000). «Начать» очищает экран, как кнопка «Сброс», и запускает поток с текущей величиной; поток останавливается на последнем числе.</translation>
    </message>
</context>
<context>
    <name>TBuildUpView</name>
    <message>
        <source>Build-up series</source>
        <translation>Серия снимков</translation>
    </message>
    <message>
        <source>Pictures of the screen at %1 electrons</source>
        <extracomment>What a screen reader says of the pictures; %1 lists the counts, &quot;10, 100, 3000&quot;.</extracomment>
        <translation>Снимки экрана при числе электронов %1</translation>
    </message>
</context>
<context>
    <name>TBuildUpWindow</name>
    <message>
        <source>Velmora — build-up series</source>
        <translation>Velmora — серия снимков</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Saves the pictures side by side as one PNG.</extracomment>
        <translation>&amp;Сохранить…</translation>
    </message>
    <message>
        <source>Save for &amp;printing…</source>
        <extracomment>Saves them inverted (black dots on white), each with its readouts.</extracomment>
        <translation>Сохранить для &amp;печати…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Detection screen</source>
        <extracomment>The black area where the electrons arrive, as a screen reader names it.</extracomment>
        <translation>Экран детектора</translation>
    </message>
    <message>
        <source>The area of the image is 1 cm^2</source>
        <extracomment>The label above the detection screen, at its left; it must end before the time label.</extracomment>
        <translation>Площадь изображения — 1 см²</translation>
    </message>
    <message>
        <source>Electron flux</source>
        <extracomment>The arrow button that raises and lowers the flux, as a screen reader names it.</extracomment>
        <translation>Поток электронов</translation>
    </message>
    <message>
        <source>Add 1 el.</source>
        <extracomment>A button 107 pixels wide: sends one electron. Shorten as &quot;el.&quot; does.</extracomment>
        <translation>Ещё 1 эл.</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).</extracomment>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A button 75 pixels wide: starts the stream of electrons.</extracomment>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A button 75 pixels wide: stops the stream of electrons.</extracomment>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide: blanks the detection screen and sets the time to zero.</extracomment>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Add one electron</source>
        <translation>Добавить один электрон</translation>
    </message>
    <message>
        <source>Sends a single electron to the screen</source>
        <translation>Посылает на экран один электрон</translation>
    </message>
    <message>
        <source>Step one second</source>
        <translation>Шаг на одну секунду</translation>
    </message>
    <message>
        <source>Adds one simulated second of electrons at once</source>
        <translation>Сразу добавляет все электроны одной секунды модельного времени</translation>
    </message>
    <message>
        <source>Starts the stream of electrons</source>
        <translation>Запускает поток электронов</translation>
    </message>
    <message>
        <source>Stops the stream of electrons</source>
        <translation>Останавливает поток электронов</translation>
    </message>
    <message>
        <source>Blanks the screen and sets the time to zero</source>
        <translation>Очищает экран и обнуляет время</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Недостаточно системных таймеров</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <extracomment>The screen menu&apos;s submenu that lists the languages.</extracomment>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <extracomment>The first item of the Language submenu: the language of the computer&apos;s own settings.</extracomment>
        <translation>Язык &amp;системы</translation>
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
        <translation>Профиль интенсивности</translation>
    </message>
    <message>
        <source>X on the detection screen (mm)</source>
        <extracomment>The horizontal axis&apos;s title: the position across the detection screen in millimetres.</extracomment>
        <translation>X на экране детектора (мм)</translation>
    </message>
    <message>
        <source>electrons per mm</source>
        <extracomment>The vertical axis&apos;s title: the bars&apos; heights, electrons per millimetre of the screen.</extracomment>
        <translation>электронов на мм</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>The legend&apos;s name for the bars: the electrons counted (detector hits).</extracomment>
        <translation>попадания</translation>
    </message>
</context>
<context>
    <name>TProfileWindow</name>
    <message>
        <source>Velmora — intensity profile</source>
        <extracomment>The profile window&apos;s title.</extracomment>
        <translation>Velmora — профиль интенсивности</translation>
    </message>
    <message>
        <source>theory: each setup&apos;s pattern for its electrons, added</source>
        <extracomment>The legend of the expected curve of a screen whose electrons came from several setups: each setup&apos;s own pattern for the electrons it gave, added up.</extracomment>
        <translation>теория: сумма картин всех схем, каждая для своих электронов</translation>
    </message>
    <message>
        <source>theory N/W: no fringes</source>
        <extracomment>The legend of the expected curve where the electrons spread evenly, without fringes.</extracomment>
        <translation>теория N/W: полос нет</translation>
    </message>
    <message>
        <source>theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</source>
        <extracomment>The legend&apos;s name for the curve: N electrons on a screen W wide, x across it, the bright zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes. Translate &quot;theory&quot; only.</extracomment>
        <translation>теория (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</translation>
    </message>
    <message>
        <source>no fringes (%1; none expected)</source>
        <extracomment>Said where the setup (a blocked beam, a which-way marker, a very large source) makes no fringes at all, so more electrons will not bring them. %1 is the electron count, &quot;5000 electrons&quot;.</extracomment>
        <translation>полос нет (%1; и не ожидается)</translation>
    </message>
    <message>
        <source>N = %1 electrons, W = %2 mm</source>
        <comment>several setups</comment>
        <extracomment>Under the legend: N is the sum of the electrons each setup gave, as &quot;498 + 502&quot;; %2 the screen&apos;s width W in mm.</extracomment>
        <translation>N = %1 (число электронов), W = %2 мм</translation>
    </message>
    <message>
        <source>N = 1 electron, W = %1 mm</source>
        <extracomment>Under the legend: what N and W in the curve&apos;s formula stand for now.</extracomment>
        <translation>N = 1 электрон, W = %1 мм</translation>
    </message>
    <message numerus="yes">
        <source>N = %n electrons, W = %1 mm</source>
        <extracomment>Under the legend, for N other than one; %n is N, %1 the screen&apos;s width W in mm.</extracomment>
        <translation>
            <numerusform>N = %n электрон, W = %1 мм</numerusform>
            <numerusform>N = %n электрона, W = %1 мм</numerusform>
            <numerusform>N = %n электронов, W = %1 мм</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copies the plot to the clipboard as a picture</source>
        <translation>Копирует график в буфер обмена как изображение</translation>
    </message>
    <message>
        <source>&amp;Save plot…</source>
        <translation>&amp;Сохранить график…</translation>
    </message>
    <message>
        <source>Saves the plot as a PNG picture</source>
        <translation>Сохраняет график как изображение PNG</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Сохранить &amp;данные…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts and the theory as a CSV table for a spreadsheet</source>
        <translation>Сохраняет числа попаданий по интервалам и теорию в таблицу CSV для электронных таблиц</translation>
    </message>
    <message>
        <source>Remove &amp;reference</source>
        <extracomment>The reference is a histogram kept as an outline, to compare a later run against.</extracomment>
        <translation>Убрать &amp;эталон</translation>
    </message>
    <message>
        <source>Keep as &amp;reference</source>
        <translation>Запомнить как &amp;эталон</translation>
    </message>
    <message>
        <source>Removes the outline of the kept histogram</source>
        <translation>Убирает контур запомненной гистограммы</translation>
    </message>
    <message>
        <source>Keeps the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against</source>
        <translation>Запоминает гистограмму в нынешнем виде как контур, который остаётся и после сброса, и при смене схемы, чтобы сравнить с ним следующий опыт</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run.</extracomment>
        <translation>эталон: %1</translation>
    </message>
    <message>
        <source>no fringes (none expected)</source>
        <extracomment>The profile&apos;s headline, after the electron count, where the setup makes no fringes at all (a blocked beam, a which-way marker, a very large source).</extracomment>
        <translation>полос нет (и не ожидается)</translation>
    </message>
    <message>
        <source>no fringes detectable yet</source>
        <extracomment>The profile&apos;s headline, after the electron count, while the hits cannot yet be told from a screen without fringes.</extracomment>
        <translation>полосы пока не обнаружены</translation>
    </message>
    <message>
        <source>period %1 mm</source>
        <extracomment>The fringe period measured from the hits, with its standard error: &quot;3.45 ± 0.02&quot;; mm is millimetres. The distance from one bright fringe to the next on the screen.</extracomment>
        <translation>период полос %1 мм</translation>
    </message>
    <message>
        <source>Save data for s&amp;tudents…</source>
        <extracomment>On the plot&apos;s menu: the saved table without the answers, for a worksheet.</extracomment>
        <translation>Сохранить данные для &amp;учеников…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts alone, without the measured visibility and period, the theory or the setup, for a worksheet</source>
        <translation>Сохраняет только числа попаданий по интервалам, без измеренных видности и периода, теории и схемы, для рабочего листа</translation>
    </message>
    <message>
        <source>reference: %1, scaled to %2</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run, drawn for the electrons on the screen now: &quot;reference: 20000 electrons, scaled to 20 electrons&quot;.</extracomment>
        <translation>эталон: %1, в масштабе %2</translation>
    </message>
    <message>
        <source>Re&amp;veal the answers</source>
        <extracomment>A button of the profile while &quot;Predict first&quot; hides the theory and the measured numbers: shows them again, in every window.</extracomment>
        <translation>&amp;Показать ответы</translation>
    </message>
</context>
<context>
    <name>TProjectorView</name>
    <message>
        <source>● Running</source>
        <extracomment>The projector view&apos;s running state, in large letters at the top right; keep the sign.</extracomment>
        <translation>● Поток идёт</translation>
    </message>
    <message>
        <source>■ Stopped</source>
        <translation>■ Поток остановлен</translation>
    </message>
    <message>
        <source>Velmora — projector view</source>
        <extracomment>The projector view&apos;s title, which the task bar shows.</extracomment>
        <translation>Velmora — режим проектора</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Режим проектора</translation>
    </message>
</context>
<context>
    <name>TSetupPanel</name>
    <message>
        <source>Velmora — experiment setup</source>
        <translation>Velmora — настройка опыта</translation>
    </message>
    <message>
        <source>Beams</source>
        <extracomment>Which of the biprism&apos;s two beams reach the detection screen.</extracomment>
        <translation>Пучки</translation>
    </message>
    <message>
        <source>Biprism voltage</source>
        <extracomment>The voltage on the biprism&apos;s wire; a higher one bends the beams more.</extracomment>
        <translation>Напряжение на бипризме</translation>
    </message>
    <message>
        <source>A higher voltage gives more fringes, closer together</source>
        <translation>Чем выше напряжение, тем больше полос и тем ближе они друг к другу</translation>
    </message>
    <message>
        <source>Biprism &amp;voltage:</source>
        <extracomment>The form&apos;s label before the voltage&apos;s choices.</extracomment>
        <translation>&amp;Напряжение на бипризме:</translation>
    </message>
    <message>
        <source>Coherence, by the source&apos;s size</source>
        <extracomment>How coherent the electrons are, set by the source&apos;s size.</extracomment>
        <translation>Когерентность (размер источника)</translation>
    </message>
    <message>
        <source>A larger source washes the fringes out</source>
        <translation>Чем больше источник, тем сильнее размыты полосы</translation>
    </message>
    <message>
        <source>&amp;Coherence:</source>
        <translation>&amp;Когерентность:</translation>
    </message>
    <message>
        <source>regular: the flux&apos;s count every tick (standard)</source>
        <extracomment>Arrivals at a steady beat: each timer tick brings the count the flux gives.</extracomment>
        <translation>равномерно: каждый такт столько, сколько даёт поток (по умолчанию)</translation>
    </message>
    <message>
        <source>random: a Poisson process at the flux</source>
        <extracomment>Arrivals at random times, a Poisson process at the set flux.</extracomment>
        <translation>случайно: пуассоновский процесс с заданным потоком</translation>
    </message>
    <message>
        <source>Arrival times</source>
        <extracomment>When the electrons arrive at the screen: at a steady beat or at random.</extracomment>
        <translation>Моменты прихода</translation>
    </message>
    <message>
        <source>Random times show the electrons&apos; arrivals as chance</source>
        <translation>Случайные моменты показывают, что приход электронов — дело случая</translation>
    </message>
    <message>
        <source>&amp;Arrival times:</source>
        <translation>&amp;Моменты прихода:</translation>
    </message>
    <message>
        <source>&amp;Standard setup</source>
        <extracomment>Puts every choice back to the standard experiment.</extracomment>
        <translation>&amp;Стандартная схема</translation>
    </message>
    <message>
        <source>Both beams, the standard voltage and source, regular arrivals</source>
        <translation>Оба пучка, стандартные напряжение и источник, равномерный приход</translation>
    </message>
</context>
<context>
    <name>TVolumeMenu</name>
    <message>
        <source>Sou&amp;nd (no audio device)</source>
        <extracomment>Menu item, checked while each electron is heard as a click.</extracomment>
        <translation>&amp;Звук (нет аудиоустройства)</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <extracomment>The screen menu&apos;s submenu with the loudness of the clicks.</extracomment>
        <translation>&amp;Громкость</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <extracomment>Items of the Volume submenu, from the softest to the loudest.</extracomment>
        <translation>&amp;Тихо</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Средне</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Громко</translation>
    </message>
</context>
<context>
    <name>TeacherActions</name>
    <message>
        <source>&amp;Copy picture</source>
        <extracomment>Menu item: copies the picture of the detection screen to the clipboard.</extracomment>
        <translation>&amp;Копировать изображение</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Сохранить изображение…</translation>
    </message>
    <message>
        <source>Save picture for &amp;printing…</source>
        <extracomment>Menu item: saves the picture inverted (black dots on white) with a caption.</extracomment>
        <translation>Сохранить изображение для &amp;печати…</translation>
    </message>
    <message>
        <source>&amp;Experiment setup…</source>
        <extracomment>Menu item: opens the panel that chooses the beams, the biprism voltage, the source&apos;s coherence and the arrival times.</extracomment>
        <translation>&amp;Настройка опыта…</translation>
    </message>
    <message>
        <source>&amp;Intensity profile</source>
        <extracomment>Menu item: opens the window with the histogram of the hits across the screen.</extracomment>
        <translation>Профиль &amp;интенсивности</translation>
    </message>
    <message>
        <source>&amp;Build-up series…</source>
        <extracomment>Menu item: pictures of one screen at growing electron counts.</extracomment>
        <translation>Се&amp;рия снимков…</translation>
    </message>
    <message>
        <source>Projector &amp;view</source>
        <extracomment>Menu item: the detection screen full screen, for a projector.</extracomment>
        <translation>Р&amp;ежим проектора</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спра&amp;вка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Picture &amp;type</source>
        <extracomment>Submenu, and the build-up series dialog&apos;s choice: whether the pictures show the dots as the screen does, or the exposure, each pixel as bright as the electrons that hit it.</extracomment>
        <translation>&amp;Тип изображения</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <extracomment>A picture&apos;s look: a white dot for each electron, as the screen shows them.</extracomment>
        <translation>Т&amp;очки</translation>
    </message>
    <message>
        <source>E&amp;xposure</source>
        <extracomment>A picture&apos;s look: each pixel as bright as the electrons that hit it, as on a film.</extracomment>
        <translation>&amp;Экспозиция</translation>
    </message>
    <message>
        <source>Predict &amp;first</source>
        <extracomment>Menu item, a switch: hides the theory curve, the measured numbers and the teacher&apos;s notes so that the students predict the pattern before they see the answers.</extracomment>
        <translation>Снача&amp;ла предсказать</translation>
    </message>
    <message>
        <source>Reveal the ans&amp;wers</source>
        <extracomment>Menu item: shows again everything &quot;Predict first&quot; hides, in every window.</extracomment>
        <translation>Пок&amp;азать ответы</translation>
    </message>
</context>
<context>
    <name>TeacherNotes</name>
    <message>
        <source>&lt;h3&gt;Notes for the teacher&lt;/h3&gt;&lt;p&gt;The answers to the questions &lt;i&gt;For the class&lt;/i&gt; on the Help page, with the numbers behind them. The Help page itself gives no answers, so it can be shown or handed out to the students as it is.&lt;/p&gt;&lt;h4&gt;The numbers of the standard experiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe periods across its %12 mm.&lt;/li&gt;&lt;li&gt;Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average number of electrons; one beam alone gives %16 times the average everywhere.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Fewer. With one beam a dark stripe gets %16 times the average, with both beams only %15 times, while a bright stripe gets %14 times. Opening the second path takes electrons away from the dark stripes and brings them to the bright ones; over the whole screen twice as many arrive. It is the two waves that add, not the two beams&apos; counts: the chance of a hit follows the square of their sum.&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;The paths can now be told apart. Nothing stops or slows the electrons, but each one carries a record of the side it passed, and paths that can be told apart do not interfere, whether or not anyone reads the record. The two beams&apos; counts then simply add: %16 + %16 times the average everywhere, all the electrons and no fringes.&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing is %21 mm, %22 periods.&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;No. The source sets the visibility, not the number of electrons: every electron lands by the same washed-out pattern. More electrons only measure the visibility more precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it ten times smaller. Where the source washes the fringes out altogether, the profile says that none are expected.&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Where an electron lands depends only on its own wave, not on when it comes or on the others: there is only one in the apparatus at a time, so each interferes only with itself. Regular or random, the same pattern builds up. At random times the number in one second follows a Poisson distribution, on average the flux and spread by about its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between electrons last 1 s on average.&lt;/p&gt;</source>
        <extracomment>The help&apos;s page for the teacher, in HTML: the answers to the questions &quot;For the class&quot; of the help&apos;s sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the screen in mm, %11 the number of fringes, %12 the screen&apos;s width in mm, %13 the visibility, %14 and %15 a bright and a dark stripe&apos;s share of the average, %16 one beam&apos;s share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage, %21 and %22 the spacing and fringes at half the voltage.</extracomment>
        <translation>&lt;h3&gt;Заметки для учителя&lt;/h3&gt;&lt;p&gt;Ответы на вопросы &lt;i&gt;Вопрос классу&lt;/i&gt; со страницы «Справка» вместе с числами, на которых они основаны. Сама страница «Справка» ответов не даёт, поэтому её можно показать ученикам или раздать как есть.&lt;/p&gt;&lt;h4&gt;Числа стандартного опыта&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Электроны с энергией %1 кэВ: p·c = %2 кэВ, λ = h/p = %3 пм.&lt;/li&gt;&lt;li&gt;Источник — бипризма %4 мм, каждый пучок отклонён на %5 мкрад, мнимые источники на расстоянии d = %6 мкм, L = %7 мм; λ·L/d = %8 мкм, увеличение в %9 раз: %10 мм на экране; число периодов на его ширине %12 мм — %11.&lt;/li&gt;&lt;li&gt;Видность %13: на светлую полосу приходится %14, на тёмную — %15 от среднего числа электронов; один пучок сам по себе даёт везде %16 от среднего.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Один пучок перекрыт&lt;/h4&gt;&lt;p&gt;Меньше. С одним пучком на тёмную полосу приходится %16 от среднего, с обоими — лишь %15, а на светлую полосу — %14. Открытие второго пути забирает электроны у тёмных полос и отдаёт их светлым; на весь экран их приходит вдвое больше. Складываются две волны, а не числа электронов двух пучков: вероятность попадания следует квадрату их суммы.&lt;/p&gt;&lt;h4&gt;Какой путь?&lt;/h4&gt;&lt;p&gt;Теперь пути можно различить. Ничто не останавливает и не тормозит электроны, но каждый несёт запись о том, с какой стороны он прошёл, а различимые пути не интерферируют — неважно, читает ли кто-нибудь эту запись. Числа электронов двух пучков тогда просто складываются: %16 + %16 от среднего везде, все электроны и никаких полос.&lt;/p&gt;&lt;h4&gt;Напряжение на бипризме&lt;/h4&gt;&lt;p&gt;Вдвое ближе. При удвоенном напряжении каждый пучок отклоняется на %17 мкрад, мнимые источники находятся на расстоянии %18 мкм, а ширина полосы λ·L/d уменьшается вдвое: %19 мм на экране вместо %10 мм, число периодов — %20 вместо %11. При половинном напряжении ширина полосы %21 мм, число периодов — %22.&lt;/p&gt;&lt;h4&gt;Когерентность: размер источника&lt;/h4&gt;&lt;p&gt;Нет. Видность задаёт источник, а не число электронов: каждый электрон попадает по одной и той же размытой картине. Больше электронов лишь позволяют точнее измерить видность; её погрешность убывает как 1/√N, так что в сто раз больше электронов делают её в десять раз меньше. Если источник размывает полосы полностью, профиль сообщает, что их не ожидается.&lt;/p&gt;&lt;h4&gt;Случайные моменты прихода&lt;/h4&gt;&lt;p&gt;Куда попадёт электрон, зависит только от его собственной волны, а не от того, когда он приходит, и не от других: в приборе всегда лишь один электрон, поэтому каждый интерферирует только сам с собой. При равномерном и при случайном приходе складывается одна и та же картина. При случайных моментах число электронов за секунду подчиняется распределению Пуассона: в среднем оно равно потоку, а разброс — примерно корню из него (при потоке 100 около 100 ± 10); при потоке 1 паузы между электронами длятся в среднем 1 с.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>the pages could not be made</source>
        <translation>не удалось создать страницы</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>The scale bar&apos;s label under a printed picture: %1 millimetres of the detection screen.</extracomment>
        <translation>%1 мм</translation>
    </message>
</context>
<context>
    <name>WorksheetPdf</name>
    <message>
        <source>Could not save the PDF as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось сохранить PDF в файл %1: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <extracomment>An error box&apos;s text: %1 is the reason printing failed.</extracomment>
        <translation>Не удалось напечатать: %1</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <extracomment>Menu item and button: a submenu of paper sizes follows.</extracomment>
        <translation>Сохранить как P&amp;DF</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <extracomment>Menu item and button: prints through the system&apos;s print dialog.</extracomment>
        <translation>Пе&amp;чать…</translation>
    </message>
</context>
</TS>
