<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Electron biprism simulation: interference fringes from single electron hits.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Velmora developers&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;the GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (built with Qt %4)&lt;/p&gt;</source>
        <extracomment>The About box&apos;s text, in HTML. %1 is the program&apos;s name, %2 its version, %3 and %4 Qt&apos;s versions. The licence&apos;s name and the link stay as they are.</extracomment>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Моделювання досліду з електронною біпризмою: інтерференційні смуги з влучань окремих електронів.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Розробники Velmora&lt;/p&gt;&lt;p&gt;Ліцензія: GPL-3.0-or-later. %1 — вільна програма: ви можете поширювати та/або змінювати її на умовах GNU General Public License у тому вигляді, в якому її оприлюднила Free Software Foundation, — версії 3 ліцензії або (на ваш вибір) будь-якої пізнішої версії. Програма поширюється БЕЗ БУДЬ-ЯКИХ ГАРАНТІЙ. Докладніше див. &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (зібрано з Qt %4)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Про програму %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Flux up</source>
        <extracomment>The upper and lower halves of the flux&apos;s arrow button, as a screen reader names them.</extracomment>
        <translation>Збільшити потік</translation>
    </message>
    <message>
        <source>Flux down</source>
        <translation>Зменшити потік</translation>
    </message>
    <message>
        <source>Raises the electron flux one step</source>
        <translation>Збільшує потік електронів на один крок</translation>
    </message>
    <message>
        <source>Lowers the electron flux one step</source>
        <translation>Зменшує потік електронів на один крок</translation>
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
        <translation>Введіть кількості електронів, наприклад 10, 100, 3000.</translation>
    </message>
    <message>
        <source>A series has at most %1 counts; these are %2.</source>
        <translation>Чисел у серії може бути не більше %1, а тут їх %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of electrons.</source>
        <translation>«%1» — не ціле число електронів.</translation>
    </message>
    <message>
        <source>Each count must be from %1 to %2; %3 is not.</source>
        <translation>Кожне число має бути від %1 до %2, а %3 у ці межі не входить.</translation>
    </message>
    <message>
        <source>The counts must rise from left to right, but %1 follows %2.</source>
        <translation>Числа мають зростати зліва направо, але після %2 іде %1.</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>The caption under each picture of a series: N, the number of electrons on it, is %1.</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>Save build-up series</source>
        <translation>Зберегти серію знімків</translation>
    </message>
    <message>
        <source>Save build-up series for printing</source>
        <translation>Зберегти серію знімків для друку</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time left until the next picture of a build-up series, in seconds.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>The time left until the next picture of a build-up series, in minutes.</extracomment>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>The time left until the next picture of a build-up series, in hours.</extracomment>
        <translation>%1 год</translation>
    </message>
    <message>
        <source>Picture %1 of %2, %3 of %4 electrons, about %5 left</source>
        <extracomment>The progress of a build-up series while it runs: the picture due (%1) of all of them (%2), the electrons on the screen (%3) against that picture&apos;s count (%4), and the time until it is taken (%5, &quot;4 s&quot;).</extracomment>
        <translation>Знімок %1 з %2, %3 з %4 електронів, залишилося близько %5</translation>
    </message>
</context>
<context>
    <name>HandlerErrors</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no message of its own.</extracomment>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <extracomment>The help window&apos;s title.</extracomment>
        <translation>Довідка Velmora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What you see&lt;/h3&gt;&lt;p&gt;The black area is the detection screen of the experiment. It stands for 1 cm² of a real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is one electron that hit the screen.&lt;/p&gt;&lt;h3&gt;The biprism&lt;/h3&gt;&lt;p&gt;The biprism is a thin positively charged wire between two earthed plates. The electron&apos;s wave passes on both sides of the wire, and the wire&apos;s field bends the two parts towards each other, so that they overlap on the screen.&lt;/p&gt;&lt;h3&gt;The pattern&lt;/h3&gt;&lt;p&gt;Each electron goes through the biprism as a wave along two paths at once. Behind it the two waves overlap: where they add up, electrons arrive often; where they cancel, rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) across the screen, one every %4 mm. Counting the half stripes at the two edges, there are %5 bright stripes and %3 dark ones.&lt;/p&gt;&lt;p&gt;The fringes&apos; visibility is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. A bright stripe gets %8 times, a dark stripe %9 times the average number of electrons, so bright stripes are %10 times as bright as dark ones. The dark stripes are not black because the source of the electrons is not a point: waves from different points of it make patterns that are a little shifted, and together they wash the dark stripes partly out (partial coherence). So the source&apos;s coherence sets the visibility: the smaller the source, the closer the visibility comes to 1.&lt;/p&gt;&lt;p&gt;Where a single electron lands is random: one dot tells you nothing about the pattern. Only many random hits, each more likely where the wave is strong, build up the fringes. With ten electrons you see no pattern, with a few thousand the stripes are clear.&lt;/p&gt;&lt;p&gt;There is never more than one electron in the apparatus at a time. Even at %11 electrons per second they are on average %12 µs apart, and each one spends only a few nanoseconds on its way through the microscope. So each dot is one electron on its own, arriving at one place at random, and yet the pattern builds up.&lt;/p&gt;</source>
        <extracomment>The help&apos;s first sections, in HTML. %1 … %12 are numbers the program fills in.</extracomment>
        <translation>&lt;h3&gt;Що ви бачите&lt;/h3&gt;&lt;p&gt;Чорне поле — це екран детектора в досліді. Воно зображає 1 см² справжнього екрана за електронною біпризмою: %1 мм завширшки і %2 мм заввишки. Кожна біла точка — один електрон, що влучив у екран.&lt;/p&gt;&lt;h3&gt;Біпризма&lt;/h3&gt;&lt;p&gt;Біпризма — це тонка позитивно заряджена нитка між двома заземленими пластинами. Хвиля електрона проходить з обох боків нитки, а електричне поле нитки відхиляє обидві частини хвилі назустріч одна одній, тож на екрані вони перекриваються.&lt;/p&gt;&lt;h3&gt;Картина&lt;/h3&gt;&lt;p&gt;Кожен електрон проходить крізь біпризму як хвиля — одразу двома шляхами. За біпризмою дві хвилі накладаються: там, де вони підсилюють одна одну, електрони влучають часто, де гасять — рідко. Ця двопроменева інтерференція дає на екрані чергування світлих і темних смуг; кількість періодів смуг (світла плюс темна) — %3, один період на кожні %4 мм. Якщо рахувати й половинки смуг біля двох країв, світлих смуг — %5, темних — %3.&lt;/p&gt;&lt;p&gt;Видність смуг дорівнює %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. На світлу смугу припадає в %8 раза більше електронів, ніж у середньому, на темну — лише %9 від середнього, тож відношення яскравостей світлої і темної смуг дорівнює %10. Темні смуги не чорні, бо джерело електронів — не точка: хвилі від різних його точок дають трохи зсунуті одна відносно одної картини, і разом вони частково заповнюють темні смуги (часткова когерентність). Отже, видність визначає когерентність джерела: що менше джерело, то ближча видність до 1.&lt;/p&gt;&lt;p&gt;Куди влучить окремий електрон — справа випадку: за однією точкою нічого не можна сказати про картину. Лише безліч випадкових влучань, кожне з яких імовірніше там, де хвиля сильніша, складається в смуги. За десяти електронів картини не видно, за кількох тисяч смуги чіткі.&lt;/p&gt;&lt;p&gt;У приладі ніколи не буває більше одного електрона водночас. Навіть за потоку %11 електронів за секунду між ними в середньому %12 мкс, а крізь мікроскоп кожен електрон летить лише кілька наносекунд. Отже, кожна точка — це один електрон сам по собі, що влучив у випадкове місце, і все ж картина складається.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The electrons&apos; wavelength&lt;/h3&gt;&lt;p&gt;The program stands for electrons accelerated through %1 kV, as in the classic experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p follows from relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, with m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) would give %4 pm.)&lt;/p&gt;&lt;p&gt;The source lies %5 mm in front of the biprism, whose field deflects each beam by %6 µrad towards the other. So the beams seem to come from two virtual sources d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and the microscope&apos;s lenses magnify them %11 times onto the screen: %10 µm · %11 = %12 mm, the spacing of the %13 fringes you see.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the wavelength, in HTML. %1 is the energy in keV (the voltage in kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without relativity, %5 the source&apos;s distance to the biprism in mm, %6 the deflection in µrad, %7 the virtual sources&apos; separation d in µm, %8 the distance from the biprism to the plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm, %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes. &quot;de Broglie&quot; is the physicist&apos;s name.</extracomment>
        <translation>&lt;h3&gt;Довжина хвилі електронів&lt;/h3&gt;&lt;p&gt;Програма зображає електрони, прискорені напругою %1 кВ, як у класичних дослідах: кінетична енергія кожного E = %1 кеВ. За такої швидкості їхній імпульс p знаходять за теорією відносності: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 кеВ, де m&lt;sub&gt;e&lt;/sub&gt;c² = 511 кеВ. Їхня довжина хвилі де Бройля λ = h/p = h·c/(p·c) = %3 пм, де h·c = 1240 кеВ·пм. (Без теорії відносності формула λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) дала б %4 пм.)&lt;/p&gt;&lt;p&gt;Джерело розташоване за %5 мм перед біпризмою, поле якої відхиляє кожен пучок на %6 мкрад у бік іншого. Тому пучки ніби виходять із двох уявних джерел, що містяться на відстані d = 2 · %5 мм · %6 мкрад = %7 мкм одне від одного. Пучки перекриваються за %8 мм після біпризми, на відстані L = %9 мм від уявних джерел. Там ширина смуги λ·L/d = %10 мкм, і лінзи мікроскопа збільшують картину на екрані в %11 разів: %10 мкм · %11 = %12 мм — ширина смуг, які ви бачите (кількість смуг — %13).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <extracomment>A toggle button of the help window: shows the page with the answers to the questions for the class instead of the help.</extracomment>
        <translation>Нотатки для вчителя</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dots and exposure&lt;/h3&gt;&lt;p&gt;On the screen each electron is a white dot. From some 70000 electrons on, the dots cover the bright stripes completely and they look plain white. &lt;b&gt;Exposure&lt;/b&gt; shows the same electrons as a film or a counting detector records them: each pixel is the brighter, the more electrons hit it, and the brightest pixel is white. The brightness follows the square root of the count, so the stripes keep their shape at any number of electrons, and the grain of chance stays visible. Choose it under &lt;b&gt;Picture type&lt;/b&gt; in the screen&apos;s menu for copying and saving a picture, in the &lt;b&gt;Build-up series&lt;/b&gt; dialog, and with &lt;b&gt;E&lt;/b&gt; in the projector view.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the exposure, in HTML. Name the menu items and the button by their translated captions, in &lt;b&gt;&lt;/b&gt;; E is the key&apos;s letter, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Крапки та експозиція&lt;/h3&gt;&lt;p&gt;На екрані кожен електрон — біла крапка. Приблизно від 70000 електронів крапки повністю вкривають світлі смуги, і ті здаються просто білими. &lt;b&gt;Експозиція&lt;/b&gt; показує ті самі електрони так, як їх записує фотоплівка або лічильний детектор: кожен піксель тим яскравіший, чим більше електронів у нього влучило, а найяскравіший піксель білий. Яскравість зростає як квадратний корінь із кількості влучань, тому смуги зберігають свою форму за будь-якої кількості електронів, а зернистість випадку лишається помітною. Її вибирають у підменю &lt;b&gt;Тип зображення&lt;/b&gt; в меню екрана для копіювання та збереження зображення, у вікні &lt;b&gt;Серія знімків&lt;/b&gt; і клавішею &lt;b&gt;E&lt;/b&gt; у режимі проєктора.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; starts a steady stream of electrons; &lt;b&gt;Stop&lt;/b&gt; stops it. The electrons come at regular times: a simplification, since a real source sends them at random moments (see &lt;i&gt;Random arrival times&lt;/i&gt; below).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add 1 el.&lt;/b&gt; sends a single electron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; sends one second&apos;s worth of electrons at once; the time moves on by one second.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear&lt;/b&gt; wipes the screen and sets the time back to 0; a running stream goes on.&lt;/li&gt;&lt;li&gt;The small &lt;b&gt;arrow button&lt;/b&gt; beside &lt;i&gt;Electron flux&lt;/i&gt; raises (upper half) or lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to %2. With one beam blocked only about half of them reach the screen. Hold it down to change the flux quickly.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Time&lt;/i&gt; shows the simulated seconds since the last Clear.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the buttons &lt;b&gt;Run&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Add 1 el.&lt;/b&gt; and &lt;b&gt;Step&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move the focus along all controls, the arrow button included, which Tab skips. On the arrow button, &lt;b&gt;Up&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; raises the flux and &lt;b&gt;Down&lt;/b&gt; lowers it.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menu key&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; or a right click on the screen opens the menu with all of these, saving a picture for printing and About.&lt;/li&gt;&lt;li&gt;In the projector view: &lt;b&gt;Space&lt;/b&gt; runs or stops, &lt;b&gt;S&lt;/b&gt; steps, &lt;b&gt;A&lt;/b&gt; adds one electron, &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; change the flux, &lt;b&gt;Delete&lt;/b&gt; clears, &lt;b&gt;F1&lt;/b&gt; shows this help, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;F11&lt;/b&gt; leaves it.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The intensity profile&lt;/h3&gt;&lt;p&gt;The profile window counts the electrons in narrow strips across the screen and draws the counts as bars: where the bars are high, many electrons arrived. A bar&apos;s height is its count per millimetre of the screen, so the narrower strips at the two edges stand as high as the others; below the bars is the position on the screen in mm. The curve is what the theory expects for the same number of electrons. The more electrons, the closer the bars come to the curve. Its buttons copy the plot, save it as a picture, and save the counts as a table for a spreadsheet.&lt;/p&gt;&lt;p&gt;The window gives the visibility measured from the hits only when the stripes are clearly more than chance: with only a few electrons, chance alone can make stripes that are not there, so the window shows a number only where noise alone would do so less than once in 100000 times. Until then it says that no fringes are detectable yet. The number comes with a range, for example 0.79 ± 0.02: among the screens that show a number, in about two of three the true visibility lies within it. Near 1 the range is lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.&lt;/p&gt;&lt;p&gt;The window also measures the fringe period, the distance from one bright stripe to the next, for example period %4 ± %7 mm, once noise alone would show a period less than once in 1000 times. The ± is one standard error: in about two of three measurements the true period lies between %5 and %6 mm. This is what you measure to find the wavelength: the period divided by the lenses&apos; magnification is λ·L/d.&lt;/p&gt;&lt;h3&gt;The build-up series&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Build-up series&lt;/b&gt; in the screen&apos;s menu takes pictures of one screen as it fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in the famous pictures of this experiment. &lt;b&gt;Start&lt;/b&gt; clears the screen and runs at the flux you set; each picture is taken the moment the screen holds exactly that many electrons, and the stream stops after the last. The pictures then stand side by side in a window, from where you can save them as one picture, or for printing. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt; or a maximise during a series ends it: the pictures taken so far still open side by side.&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the controls, the keys and the tools, in HTML. Name the buttons and menu items by their translated captions, in &lt;b&gt;&lt;/b&gt;. %1 and %2 are the flux&apos;s range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus and plus its error %7. S and A are the keys&apos; letters, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Елементи керування&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Пуск&lt;/b&gt; запускає рівномірний потік електронів; &lt;b&gt;Стоп&lt;/b&gt; зупиняє його. Електрони приходять через рівні проміжки часу — це спрощення: справжнє джерело випромінює їх у випадкові моменти (див. &lt;i&gt;Випадкові моменти приходу&lt;/i&gt; нижче).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ще 1 ел.&lt;/b&gt; надсилає один електрон.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Крок&lt;/b&gt; одразу надсилає всі електрони однієї секунди; час збільшується на одну секунду.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Стерти&lt;/b&gt; очищає екран і повертає час до 0; потік, що йде, при цьому не зупиняється.&lt;/li&gt;&lt;li&gt;Маленька &lt;b&gt;кнопка зі стрілками&lt;/b&gt; поруч із написом &lt;i&gt;Потік&lt;/i&gt; збільшує (верхня половина) або зменшує (нижня половина) потік — кількість електронів, що потрапляють на 1 см² за секунду, від %1 до %2. Якщо один пучок перекрито, до екрана доходить лише приблизно половина з них. Якщо утримувати її натиснутою, потік змінюється швидко.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Час&lt;/i&gt; показує модельні секунди від останнього натискання «Стерти».&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Клавіші&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; і &lt;b&gt;Shift+Tab&lt;/b&gt; переводять фокус між кнопками &lt;b&gt;Пуск&lt;/b&gt;, &lt;b&gt;Стерти&lt;/b&gt;, &lt;b&gt;Стоп&lt;/b&gt;, &lt;b&gt;Ще 1 ел.&lt;/b&gt; і &lt;b&gt;Крок&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; або &lt;b&gt;Пробіл&lt;/b&gt; натискає кнопку, на якій стоїть фокус.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Клавіші зі стрілками&lt;/b&gt; переводять фокус по всіх елементах керування, зокрема й на кнопку зі стрілками, яку Tab пропускає. На кнопці зі стрілками &lt;b&gt;стрілка вгору&lt;/b&gt; або &lt;b&gt;Пробіл&lt;/b&gt; збільшує потік, а &lt;b&gt;стрілка вниз&lt;/b&gt; зменшує його.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Клавіша контекстного меню&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; або клацання правою кнопкою миші на екрані відкриває меню з усіма цими командами, а також «Зберегти зображення для друку» і «Про програму».&lt;/li&gt;&lt;li&gt;У режимі проєктора: &lt;b&gt;Пробіл&lt;/b&gt; запускає або зупиняє, &lt;b&gt;S&lt;/b&gt; робить крок, &lt;b&gt;A&lt;/b&gt; додає один електрон, &lt;b&gt;Стрілка вгору&lt;/b&gt; і &lt;b&gt;Стрілка вниз&lt;/b&gt; змінюють потік, &lt;b&gt;Delete&lt;/b&gt; стирає, &lt;b&gt;F1&lt;/b&gt; відкриває цю довідку, &lt;b&gt;Esc&lt;/b&gt; або &lt;b&gt;F11&lt;/b&gt; закриває режим.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Профіль інтенсивності&lt;/h3&gt;&lt;p&gt;Вікно профілю підраховує електрони у вузьких інтервалах по ширині екрана й зображає ці числа стовпчиками: де стовпчики високі, електронів прийшло багато. Висота стовпчика — це кількість електронів у його інтервалі на міліметр ширини екрана, тому вужчі інтервали біля двох країв не виявляються нижчими за інші; під стовпчиками вказано положення на екрані в мм. Крива показує, чого очікує теорія для тієї самої кількості електронів. Що більше електронів, то ближче стовпчики до кривої. Кнопки вікна копіюють графік, зберігають його як зображення і зберігають числа у вигляді таблиці для електронних таблиць.&lt;/p&gt;&lt;p&gt;Видність, виміряну за влучаннями, вікно називає, лише коли смуги явно не випадкові: коли електронів мало, сама лише випадковість може створити смуги, яких немає, і число з’являється, тільки якщо сам шум показав би його рідше ніж в одному випадку зі 100000. Доти вікно повідомляє, що смуг поки не виявлено. Число подається з похибкою, наприклад 0,79 ± 0,02: серед екранів, на яких число показано, приблизно у двох із трьох справжня видність лежить у цих межах. Поблизу 1 межі несиметричні, наприклад 0,93 +0,07 −0,20, бо видність не може перевищувати 1.&lt;/p&gt;&lt;p&gt;Вікно вимірює й період смуг — відстань від однієї світлої смуги до наступної, наприклад період %4 ± %7 мм, щойно сам шум показав би його рідше ніж в одному випадку з 1000. ± — це одна стандартна похибка: приблизно у двох із трьох вимірювань справжній період лежить між %5 і %6 мм. Саме його вимірюють, щоб знайти довжину хвилі: період, поділений на збільшення лінз, дорівнює λ·L/d.&lt;/p&gt;&lt;h3&gt;Серія знімків&lt;/h3&gt;&lt;p&gt;Пункт &lt;b&gt;Серія знімків&lt;/b&gt; у меню екрана робить знімки одного й того самого екрана в міру його заповнення — за вибраних вами зростаючих кількостей електронів: типово 10, 100, 3000, 20000 і 70000, як на знаменитих знімках цього досліду. &lt;b&gt;Почати&lt;/b&gt; очищає екран і запускає потік із заданим вами значенням; кожен знімок робиться тієї миті, коли на екрані рівно стільки електронів, а після останнього потік зупиняється. Потім знімки стають поруч в окремому вікні, звідки їх можна зберегти одним зображенням або для друку. &lt;b&gt;Стоп&lt;/b&gt;, &lt;b&gt;Стерти&lt;/b&gt; чи розгортання вікна під час серії завершують її: уже зроблені знімки все одно відкриваються поруч.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the projector view, &lt;b&gt;P&lt;/b&gt; shows or hides the intensity profile under the picture.&lt;/li&gt;</source>
        <translation>&lt;li&gt;У режимі проєктора &lt;b&gt;P&lt;/b&gt; показує або приховує профіль інтенсивності під зображенням.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Without F1, F11 or a Menu key, as on a Chromebook: &lt;b&gt;%1&lt;/b&gt; shows this help, &lt;b&gt;%2&lt;/b&gt; opens and leaves the projector view, &lt;b&gt;%3&lt;/b&gt; opens the screen&apos;s menu.&lt;/li&gt;</source>
        <extracomment>%1, %2 and %3 are keys, such as Ctrl+Shift+H.</extracomment>
        <translation>&lt;li&gt;Без клавіш F1, F11 і клавіші меню, як на Chromebook: &lt;b&gt;%1&lt;/b&gt; показує цю довідку, &lt;b&gt;%2&lt;/b&gt; відкриває й закриває режим проєктора, &lt;b&gt;%3&lt;/b&gt; відкриває меню екрана.&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>PageFit</name>
    <message>
        <source>Turn the phone on its side for a larger picture and larger buttons.</source>
        <extracomment>Under the window on a phone held upright, in a browser.</extracomment>
        <translation>Поверніть телефон горизонтально, щоб зображення й кнопки стали більшими.</translation>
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
        <translation>Velmora, моделювання досліду з електронною біпризмою, намальоване одним зображенням. Для програми зчитування з екрана її показники та елементи керування розташовані безпосередньо перед нею.</translation>
    </message>
    <message>
        <source>Readouts</source>
        <extracomment>The web page&apos;s group of lines a screen reader says as they change.</extracomment>
        <translation>Показники</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The web page&apos;s group of the main window&apos;s buttons and flux, for a screen reader.</extracomment>
        <translation>Елементи керування</translation>
    </message>
</context>
<context>
    <name>PatternWords</name>
    <message>
        <source>empty</source>
        <extracomment>The detection screen&apos;s pattern as a screen reader says it: no dots at all.</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>scattered dots, no pattern yet</source>
        <extracomment>The detection screen&apos;s pattern: a few dots, no stripes to be seen yet.</extracomment>
        <translation>розрізнені точки, картини ще немає</translation>
    </message>
    <message>
        <source>stripes begin to show</source>
        <extracomment>The detection screen&apos;s pattern: the interference fringes are starting to appear.</extracomment>
        <translation>починають проступати смуги</translation>
    </message>
    <message numerus="yes">
        <source>%n bright</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n світла</numerusform>
            <numerusform>%n світлі</numerusform>
            <numerusform>%n світлих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n темна</numerusform>
            <numerusform>%n темні</numerusform>
            <numerusform>%n темних</numerusform>
        </translation>
    </message>
    <message>
        <source>clear stripes: %1 and %2, about %3 mm apart</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes. %1 is &quot;5 bright&quot;, %2 &quot;4 dark&quot;, %3 the distance between two bright fringes in millimetres, &quot;3.4&quot;.</extracomment>
        <translation>чіткі смуги: %1 і %2, приблизно через %3 мм</translation>
    </message>
    <message>
        <source>no stripes: the dots spread evenly</source>
        <extracomment>The detection screen&apos;s pattern with a beam blocked or marked: no fringes at all.</extracomment>
        <translation>смуг немає: точки розподілені рівномірно</translation>
    </message>
    <message>
        <source>clear stripes</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes, said without their count and spacing while &quot;Predict first&quot; hides them.</extracomment>
        <translation>чіткі смуги</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Could not save the picture as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не вдалося зберегти зображення у файл %1: %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>Save picture for printing</source>
        <translation>Зберегти зображення для друку</translation>
    </message>
</context>
<context>
    <name>PrintablePicture</name>
    <message>
        <source>%1 · %2 · %3 · screen 1 cm²</source>
        <extracomment>The caption under a picture for printing: %1 the electron count (&quot;5000 electrons&quot;), %2 the time readout, %3 the flux readout; the screen stands for 1 cm².</extracomment>
        <translation>%1 · %2 · %3 · екран 1 см²</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>the printer reported an error</source>
        <translation>принтер повідомив про помилку</translation>
    </message>
</context>
<context>
    <name>ProfileExport</name>
    <message>
        <source>Save plot</source>
        <translation>Зберегти графік</translation>
    </message>
    <message>
        <source>Could not save the plot as %1: %2</source>
        <translation>Не вдалося зберегти графік у файл %1: %2</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Зберегти дані</translation>
    </message>
    <message>
        <source>Could not save the data as %1: %2</source>
        <translation>Не вдалося зберегти дані у файл %1: %2</translation>
    </message>
    <message>
        <source>Velmora intensity profile</source>
        <translation>Velmora: профіль інтенсивності</translation>
    </message>
    <message>
        <source>electrons: %1</source>
        <translation>кількість електронів: %1</translation>
    </message>
    <message>
        <source>the screen is %1 mm wide; X from its left edge; the bins are whole pixel columns</source>
        <translation>ширина екрана %1 мм; X відраховується від лівого краю; інтервали — цілі стовпці пікселів</translation>
    </message>
    <message>
        <source>theory: the interference pattern&apos;s mean count in the bin for this many electrons</source>
        <translation>теорія: середня кількість влучань в інтервал за інтерференційною картиною за такої кількості електронів</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <extracomment>A comment line of the saved table naming the experiment setup behind its counts.</extracomment>
        <translation>схема досліду: %1</translation>
    </message>
    <message>
        <source>Save data for students</source>
        <translation>Зберегти дані для учнів</translation>
    </message>
    <message>
        <source>electrons_per_mm: the count over the bin&apos;s width; its error: the count&apos;s square root over the width</source>
        <extracomment>A comment line of the saved table on its last two columns.</extracomment>
        <translation>electrons_per_mm: кількість влучань, поділена на ширину інтервалу; її похибка: корінь із кількості, поділений на ширину</translation>
    </message>
</context>
<context>
    <name>ProfileSheet</name>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Зберегти як PD&amp;F</translation>
    </message>
    <message>
        <source>Save as PDF for st&amp;udents</source>
        <extracomment>On the plot&apos;s menu: the worksheet without the answers, as the students&apos; table.</extracomment>
        <translation>Зберегти PDF для у&amp;чнів</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Д&amp;рук…</translation>
    </message>
    <message>
        <source>Print for stude&amp;nts…</source>
        <translation>Друк для уч&amp;нів…</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The Close button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>Закри&amp;ти</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Скасувати</translation>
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
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it and does nothing.</extracomment>
        <translation>Скасувати</translation>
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
        <translation>Час = %1 с</translation>
    </message>
    <message>
        <source>Electron flux = %1 el./s/cm^2</source>
        <extracomment>The flux label. %1 is the electron flux, padded to five characters, in electrons per second per square centimetre. At &quot;10000&quot; the label must end before the flux&apos;s arrow button: shorten the words, not the unit.</extracomment>
        <translation>Потік = %1 ел./(с·см²)</translation>
    </message>
    <message>
        <source>1 electron</source>
        <extracomment>A count of electrons, on its own or in longer texts: the window titles, picture captions, the file names offered.</extracomment>
        <translation>1 електрон</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons</source>
        <extracomment>A count of electrons other than one; %n is the number.</extracomment>
        <translation>
            <numerusform>%n електрон</numerusform>
            <numerusform>%n електрони</numerusform>
            <numerusform>%n електронів</numerusform>
        </translation>
    </message>
    <message>
        <source>no fringes detectable yet (1 electron)</source>
        <extracomment>Shown instead of the fringe visibility while the hits cannot yet be told from a screen without fringes (a statistical test at a false-alarm rate of 1e-5).</extracomment>
        <translation>смуг поки не виявлено (1 електрон)</translation>
    </message>
    <message numerus="yes">
        <source>no fringes detectable yet (%n electrons)</source>
        <extracomment>As &quot;no fringes detectable yet (1 electron)&quot;, for other counts; %n is the count.</extracomment>
        <translation>
            <numerusform>смуг поки не виявлено (%n електрон)</numerusform>
            <numerusform>смуг поки не виявлено (%n електрони)</numerusform>
            <numerusform>смуг поки не виявлено (%n електронів)</numerusform>
        </translation>
    </message>
    <message>
        <source>visibility %1 (theory %2)</source>
        <extracomment>The measured fringe visibility with its 68 % interval, &quot;0.799 ± 0.004&quot;, or &quot;0.93 +0.07 −0.20&quot; where the interval is lopsided (near 0 or 1), and the theory&apos;s value, &quot;0.80&quot;. Visibility (contrast) is (Imax − Imin)/(Imax + Imin).</extracomment>
        <translation>видність %1 (теорія %2)</translation>
    </message>
    <message>
        <source>Time: 1 second</source>
        <extracomment>What a screen reader says for the time label.</extracomment>
        <translation>Час: 1 секунда</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n seconds</source>
        <extracomment>What a screen reader says for the time label; %n is the simulated time in seconds.</extracomment>
        <translation>
            <numerusform>Час: %n секунда</numerusform>
            <numerusform>Час: %n секунди</numerusform>
            <numerusform>Час: %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Electron flux: 1 electron per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label: the units in words, no abbreviations.</extracomment>
        <translation>Потік електронів: 1 електрон за секунду на квадратний сантиметр</translation>
    </message>
    <message numerus="yes">
        <source>Electron flux: %n electrons per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label; %n is the flux.</extracomment>
        <translation>
            <numerusform>Потік електронів: %n електрон за секунду на квадратний сантиметр</numerusform>
            <numerusform>Потік електронів: %n електрони за секунду на квадратний сантиметр</numerusform>
            <numerusform>Потік електронів: %n електронів за секунду на квадратний сантиметр</numerusform>
        </translation>
    </message>
    <message>
        <source>The area of the image is 1 square centimetre</source>
        <extracomment>What a screen reader says for the label &quot;The area of the image is 1 cm^2&quot;.</extracomment>
        <translation>Площа зображення — 1 квадратний сантиметр</translation>
    </message>
    <message>
        <source>1 electron on the screen</source>
        <extracomment>The detection screen&apos;s tooltip and what a screen reader says of it.</extracomment>
        <translation>На екрані 1 електрон</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons on the screen</source>
        <extracomment>The detection screen&apos;s tooltip; %n is the number of electrons on it.</extracomment>
        <translation>
            <numerusform>На екрані %n електрон</numerusform>
            <numerusform>На екрані %n електрони</numerusform>
            <numerusform>На екрані %n електронів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Таблиці CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документи PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupDescription</name>
    <message>
        <source>right beam blocked</source>
        <extracomment>The right beam is stopped, so only the left one reaches the screen.</extracomment>
        <translation>правий пучок перекрито</translation>
    </message>
    <message>
        <source>left beam blocked</source>
        <extracomment>The left beam is stopped, so only the right one reaches the screen.</extracomment>
        <translation>лівий пучок перекрито</translation>
    </message>
    <message>
        <source>which-way marked</source>
        <extracomment>A which-way detector marks which side of the biprism each electron passed.</extracomment>
        <translation>шлях позначено</translation>
    </message>
    <message numerus="yes">
        <source>%n fringes</source>
        <extracomment>The number of fringe periods across the screen, set by the biprism voltage.</extracomment>
        <translation>
            <numerusform>%n смуга</numerusform>
            <numerusform>%n смуги</numerusform>
            <numerusform>%n смуг</numerusform>
        </translation>
    </message>
    <message>
        <source>coherence %1</source>
        <extracomment>The fringes&apos; modulation V set by the source&apos;s size: 1 fully coherent, 0 no fringes.</extracomment>
        <translation>когерентність %1</translation>
    </message>
    <message>
        <source>random arrivals</source>
        <extracomment>The electrons arrive at random times (a Poisson process), not a fixed count a tick.</extracomment>
        <translation>випадковий прихід</translation>
    </message>
    <message>
        <source>standard setup</source>
        <translation>стандартна схема</translation>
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
        <translation>&lt;h3&gt;Досліди&lt;/h3&gt;&lt;p&gt;Пункт &lt;b&gt;Налаштування досліду…&lt;/b&gt; у меню екрана відкриває невелику панель, де можна перекрити пучок, позначити шляхи електронів, змінити напругу на біпризмі чи розмір джерела або зробити моменти приходу електронів випадковими. Зміна діє починаючи з наступного електрона: точки, що вже є, залишаються до натискання «Стерти», тож на одному екрані можуть опинитися дві схеми, одна за одною. Вікно профілю тоді називає схеми, від яких прийшли його електрони, а його кнопка &lt;b&gt;Запам’ятати як еталон&lt;/b&gt; зберігає гістограму в теперішньому вигляді як контур — і після «Стерти», і при зміні схеми, — щоб порівняти з ним наступний дослід. &lt;b&gt;Стандартна схема&lt;/b&gt; повертає все як було.&lt;/p&gt;&lt;h4&gt;Один пучок перекрито&lt;/h4&gt;&lt;p&gt;Виберіть &lt;i&gt;Лише лівий пучок&lt;/i&gt; або &lt;i&gt;Лише правий пучок&lt;/i&gt; і натисніть «Пуск». Електронів приходить приблизно вдвічі менше, ніж за двох пучків, і смуг немає: електрони рівномірно розподіляються по екрану. Заслінка затримує всі електрони, що в неї влучають, — половину всіх; ті, що пройшли, йшли лише одним шляхом, а одній хвилі немає з чим інтерферувати. (Програма вважає одиночний пучок рівномірним по всьому екрану.) У темній смузі обидва пучки разом дають %1 від середньої кількості електронів, а один пучок — %2.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Запитання до класу:&lt;/i&gt; Якщо відкрити другий шлях, електронів у місцях темних смуг стане більше чи менше?&lt;/p&gt;&lt;h4&gt;Яким шляхом?&lt;/h4&gt;&lt;p&gt;Виберіть &lt;i&gt;Обидва пучки, шлях позначає детектор&lt;/i&gt;. Приходять усі електрони — стільки ж, скільки за двох відкритих пучків, — але смуги зникли. Тепер кожен електрон несе позначку того боку, з якого він пройшов, тому два шляхи можна розрізнити, а шляхи, які можна розрізнити, не інтерферують: електрони двох пучків просто додаються.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Запитання до класу:&lt;/i&gt; Електрони ніщо не затримує, а проте смуги зникають. Що змінилося?&lt;/p&gt;&lt;h4&gt;Напруга на біпризмі&lt;/h4&gt;&lt;p&gt;Виберіть напругу: що вона вища, то більше смуг і то ближче вони одна до одної. Поле нитки відхиляє кожен пучок на кут, що зростає з напругою, тому два уявні джерела, з яких ніби виходять пучки, опиняються далі одне від одного: відстань d між ними зростає пропорційно до напруги. Ширина смуги дорівнює λ·L/d (на екрані — збільшена лінзами), тому зі зростанням напруги вона зменшується: за стандартної напруги кількість смуг — %3, відстань між ними %4 мм, за подвоєної напруги кількість смуг — %5, відстань між ними %6 мм. Екран завжди залишається в області, де два пучки перекриваються.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Запитання до класу:&lt;/i&gt; Якщо подвоїти напругу, якою стане відстань між смугами?&lt;/p&gt;&lt;h4&gt;Когерентність: розмір джерела&lt;/h4&gt;&lt;p&gt;Виберіть розмір джерела. У точкового джерела темні смуги чорні (видність 1,0); що більше джерело, то блідіші смуги, аж поки дуже велике джерело не розмиє їх зовсім (0). Кожна точка джерела дає свою картину, трохи зсунуту відносно картин сусідніх точок; що більший розкид цих картин, то сильніше світлі смуги одних заповнюють темні смуги інших. Саме це вимірює видність у вікні профілю. (У справжньому мікроскопі розмиття зростає й з напругою; тут їх розділено, щоб можна було змінювати щось одне.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Запитання до класу:&lt;/i&gt; Якщо джерело таке велике, що смуг немає, чи повернуться вони, якщо зачекати, поки прийде більше електронів?&lt;/p&gt;&lt;h4&gt;Випадкові моменти приходу&lt;/h4&gt;&lt;p&gt;Виберіть &lt;i&gt;випадково&lt;/i&gt; у списку «Моменти приходу», установіть малий потік і натисніть «Пуск». Електрони приходять уже не в рівному ритмі: то два майже поспіль, то довга пауза. Кожен залишає джерело сам по собі, у мить, яку ніщо не визначає наперед: це пуассонівський процес. Кожен з’являється на екрані у свій власний момент; кількість електронів за секунду випадкова, у середньому вона дорівнює потоку. &lt;b&gt;Ще 1 ел.&lt;/b&gt; і далі надсилає рівно один електрон.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Запитання до класу:&lt;/i&gt; Якщо електрони приходять по одному у випадкові моменти, як же все-таки складаються смуги?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>&amp;Both beams (standard)</source>
        <extracomment>The biprism&apos;s two beams, left and right of its wire, both reaching the screen.</extracomment>
        <translation>&amp;Обидва пучки (типово)</translation>
    </message>
    <message>
        <source>The two beams overlap on the screen and interfere</source>
        <translation>Два пучки перекриваються на екрані й інтерферують</translation>
    </message>
    <message>
        <source>&amp;Left beam only (right beam blocked)</source>
        <extracomment>A blocker stops the beam right of the wire; the left one alone reaches the screen.</extracomment>
        <translation>Лише &amp;лівий пучок (правий перекрито)</translation>
    </message>
    <message>
        <source>A blocker stops the right beam: half the electrons</source>
        <translation>Заслінка затримує правий пучок: електронів удвічі менше</translation>
    </message>
    <message>
        <source>&amp;Right beam only (left beam blocked)</source>
        <extracomment>A blocker stops the beam left of the wire; the right one alone reaches the screen.</extracomment>
        <translation>Лише &amp;правий пучок (лівий перекрито)</translation>
    </message>
    <message>
        <source>A blocker stops the left beam: half the electrons</source>
        <translation>Заслінка затримує лівий пучок: електронів удвічі менше</translation>
    </message>
    <message>
        <source>Both beams, &amp;marked by a which-way detector</source>
        <extracomment>Both beams reach the screen, but a which-way detector marks which side of the wire each electron passed, so the beams no longer interfere.</extracomment>
        <translation>Обидва пучки, шлях позначає &amp;детектор</translation>
    </message>
    <message>
        <source>Each electron is marked with the side it passed: all of them arrive, no interference</source>
        <translation>Кожен електрон позначено боком, з якого він пройшов: доходять усі, інтерференції немає</translation>
    </message>
    <message>
        <source>point source</source>
        <extracomment>The electron source&apos;s size, which sets how far the fringes are washed out.</extracomment>
        <translation>точкове джерело</translation>
    </message>
    <message>
        <source>small source</source>
        <translation>мале джерело</translation>
    </message>
    <message>
        <source>medium source</source>
        <translation>середнє джерело</translation>
    </message>
    <message>
        <source>large source</source>
        <translation>велике джерело</translation>
    </message>
    <message>
        <source>very large source</source>
        <translation>дуже велике джерело</translation>
    </message>
    <message numerus="yes">
        <source>×%1 — %n fringes, %2 mm apart</source>
        <extracomment>The biprism voltage relative to the standard one, the number of fringe periods across the screen it gives, and their spacing on the screen.</extracomment>
        <translation>
            <numerusform>×%1 — %n смуга з кроком %2 мм</numerusform>
            <numerusform>×%1 — %n смуги з кроком %2 мм</numerusform>
            <numerusform>×%1 — %n смуг з кроком %2 мм</numerusform>
        </translation>
    </message>
    <message>
        <source> (standard)</source>
        <extracomment>Marks the choice of the standard experiment.</extracomment>
        <translation> (типово)</translation>
    </message>
    <message>
        <source>%1 — visibility %2</source>
        <extracomment>A source size and the fringes&apos; visibility V it gives (1 for a point source, 0 for no fringes at all).</extracomment>
        <translation>%1 — видність %2</translation>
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
        <translation>Серія знімків</translation>
    </message>
    <message>
        <source>A picture of the screen at each of these &amp;electron counts:</source>
        <translation>Знімок екрана за кожної з цих &amp;кількостей електронів:</translation>
    </message>
    <message>
        <source>Electron counts</source>
        <translation>Кількості електронів</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the build-up series.</extracomment>
        <translation>&amp;Почати</translation>
    </message>
    <message>
        <source>The screen shows %1. A build-up series starts on a blank screen: clear it now?</source>
        <translation>На екрані %1. Серія знімків починається з порожнього екрана: очистити його зараз?</translation>
    </message>
    <message>
        <source>Clear and &amp;start</source>
        <translation>Очистити й по&amp;чати</translation>
    </message>
    <message>
        <source>Rising from left to right, from %1 to %2, separated by commas, each written without thousands separators (3000, not 3,000). Start clears the screen as Clear does and runs at the current flux; the run stops at the last count.</source>
        <extracomment>%1 and %2 are the smallest and largest counts. Name the Clear button by its caption. A thousands separator (a comma, a point or a space) splits a count in two, so the example shows the separator your language writes.</extracomment>
        <translation>За зростанням зліва направо, від %1 до %2, через кому, без розділювача тисяч (3000, а не 3&#xa0;000). «Почати» очищає екран, як кнопка «Стерти», і запускає потік із поточним значенням; потік зупиняється на останньому числі.</translation>
    </message>
</context>
<context>
    <name>TBuildUpView</name>
    <message>
        <source>Build-up series</source>
        <translation>Серія знімків</translation>
    </message>
    <message>
        <source>Pictures of the screen at %1 electrons</source>
        <extracomment>What a screen reader says of the pictures; %1 lists the counts, &quot;10, 100, 3000&quot;.</extracomment>
        <translation>Знімки екрана за кількостей електронів %1</translation>
    </message>
</context>
<context>
    <name>TBuildUpWindow</name>
    <message>
        <source>Velmora — build-up series</source>
        <translation>Velmora — серія знімків</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Saves the pictures side by side as one PNG.</extracomment>
        <translation>&amp;Зберегти…</translation>
    </message>
    <message>
        <source>Save for &amp;printing…</source>
        <extracomment>Saves them inverted (black dots on white), each with its readouts.</extracomment>
        <translation>Зберегти для &amp;друку…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Detection screen</source>
        <extracomment>The black area where the electrons arrive, as a screen reader names it.</extracomment>
        <translation>Екран детектора</translation>
    </message>
    <message>
        <source>The area of the image is 1 cm^2</source>
        <extracomment>The label above the detection screen, at its left; it must end before the time label.</extracomment>
        <translation>Площа зображення — 1 см²</translation>
    </message>
    <message>
        <source>Electron flux</source>
        <extracomment>The arrow button that raises and lowers the flux, as a screen reader names it.</extracomment>
        <translation>Потік електронів</translation>
    </message>
    <message>
        <source>Add 1 el.</source>
        <extracomment>A button 107 pixels wide: sends one electron. Shorten as &quot;el.&quot; does.</extracomment>
        <translation>Ще 1 ел.</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).</extracomment>
        <translation>Крок</translation>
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
        <translation>Стерти</translation>
    </message>
    <message>
        <source>Add one electron</source>
        <translation>Додати один електрон</translation>
    </message>
    <message>
        <source>Sends a single electron to the screen</source>
        <translation>Надсилає на екран один електрон</translation>
    </message>
    <message>
        <source>Step one second</source>
        <translation>Крок на одну секунду</translation>
    </message>
    <message>
        <source>Adds one simulated second of electrons at once</source>
        <translation>Одразу додає всі електрони однієї секунди модельного часу</translation>
    </message>
    <message>
        <source>Starts the stream of electrons</source>
        <translation>Запускає потік електронів</translation>
    </message>
    <message>
        <source>Stops the stream of electrons</source>
        <translation>Зупиняє потік електронів</translation>
    </message>
    <message>
        <source>Blanks the screen and sets the time to zero</source>
        <translation>Очищає екран і обнуляє час</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Недостатньо системних таймерів</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <extracomment>The screen menu&apos;s submenu that lists the languages.</extracomment>
        <translation>&amp;Мова</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <extracomment>The first item of the Language submenu: the language of the computer&apos;s own settings.</extracomment>
        <translation>Мова &amp;системи</translation>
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
        <translation>Профіль інтенсивності</translation>
    </message>
    <message>
        <source>X on the detection screen (mm)</source>
        <extracomment>The horizontal axis&apos;s title: the position across the detection screen in millimetres.</extracomment>
        <translation>X на екрані детектора (мм)</translation>
    </message>
    <message>
        <source>electrons per mm</source>
        <extracomment>The vertical axis&apos;s title: the bars&apos; heights, electrons per millimetre of the screen.</extracomment>
        <translation>електронів на мм</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>The legend&apos;s name for the bars: the electrons counted (detector hits).</extracomment>
        <translation>влучання</translation>
    </message>
</context>
<context>
    <name>TProfileWindow</name>
    <message>
        <source>Velmora — intensity profile</source>
        <extracomment>The profile window&apos;s title.</extracomment>
        <translation>Velmora — профіль інтенсивності</translation>
    </message>
    <message>
        <source>theory: each setup&apos;s pattern for its electrons, added</source>
        <extracomment>The legend of the expected curve of a screen whose electrons came from several setups: each setup&apos;s own pattern for the electrons it gave, added up.</extracomment>
        <translation>теорія: сума картин усіх схем, кожна для своїх електронів</translation>
    </message>
    <message>
        <source>theory N/W: no fringes</source>
        <extracomment>The legend of the expected curve where the electrons spread evenly, without fringes.</extracomment>
        <translation>теорія N/W: смуг немає</translation>
    </message>
    <message>
        <source>theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</source>
        <extracomment>The legend&apos;s name for the curve: N electrons on a screen W wide, x across it, the bright zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes. Translate &quot;theory&quot; only.</extracomment>
        <translation>теорія (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</translation>
    </message>
    <message>
        <source>no fringes (%1; none expected)</source>
        <extracomment>Said where the setup (a blocked beam, a which-way marker, a very large source) makes no fringes at all, so more electrons will not bring them. %1 is the electron count, &quot;5000 electrons&quot;.</extracomment>
        <translation>смуг немає (%1; їх і не очікується)</translation>
    </message>
    <message>
        <source>N = %1 electrons, W = %2 mm</source>
        <comment>several setups</comment>
        <extracomment>Under the legend: N is the sum of the electrons each setup gave, as &quot;498 + 502&quot;; %2 the screen&apos;s width W in mm.</extracomment>
        <translation>N = %1 (кількість електронів), W = %2 мм</translation>
    </message>
    <message>
        <source>N = 1 electron, W = %1 mm</source>
        <extracomment>Under the legend: what N and W in the curve&apos;s formula stand for now.</extracomment>
        <translation>N = 1 електрон, W = %1 мм</translation>
    </message>
    <message numerus="yes">
        <source>N = %n electrons, W = %1 mm</source>
        <extracomment>Under the legend, for N other than one; %n is N, %1 the screen&apos;s width W in mm.</extracomment>
        <translation>
            <numerusform>N = %n електрон, W = %1 мм</numerusform>
            <numerusform>N = %n електрони, W = %1 мм</numerusform>
            <numerusform>N = %n електронів, W = %1 мм</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>&amp;Копіювати графік</translation>
    </message>
    <message>
        <source>Copies the plot to the clipboard as a picture</source>
        <translation>Копіює графік у буфер обміну як зображення</translation>
    </message>
    <message>
        <source>&amp;Save plot…</source>
        <translation>&amp;Зберегти графік…</translation>
    </message>
    <message>
        <source>Saves the plot as a PNG picture</source>
        <translation>Зберігає графік як зображення PNG</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Зберегти &amp;дані…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts and the theory as a CSV table for a spreadsheet</source>
        <translation>Зберігає кількості влучань за інтервалами й теорію в таблицю CSV для електронних таблиць</translation>
    </message>
    <message>
        <source>Remove &amp;reference</source>
        <extracomment>The reference is a histogram kept as an outline, to compare a later run against.</extracomment>
        <translation>Прибрати &amp;еталон</translation>
    </message>
    <message>
        <source>Keep as &amp;reference</source>
        <translation>Запам’ятати як &amp;еталон</translation>
    </message>
    <message>
        <source>Removes the outline of the kept histogram</source>
        <translation>Прибирає контур запам’ятованої гістограми</translation>
    </message>
    <message>
        <source>Keeps the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against</source>
        <translation>Запам’ятовує гістограму в теперішньому вигляді як контур, що лишається і після «Стерти», і при зміні схеми, щоб порівняти з ним наступний дослід</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run.</extracomment>
        <translation>еталон: %1</translation>
    </message>
    <message>
        <source>no fringes (none expected)</source>
        <extracomment>The profile&apos;s headline, after the electron count, where the setup makes no fringes at all (a blocked beam, a which-way marker, a very large source).</extracomment>
        <translation>смуг немає (їх і не очікується)</translation>
    </message>
    <message>
        <source>no fringes detectable yet</source>
        <extracomment>The profile&apos;s headline, after the electron count, while the hits cannot yet be told from a screen without fringes.</extracomment>
        <translation>смуг поки не виявлено</translation>
    </message>
    <message>
        <source>period %1 mm</source>
        <extracomment>The fringe period measured from the hits, with its standard error: &quot;3.45 ± 0.02&quot;; mm is millimetres. The distance from one bright fringe to the next on the screen.</extracomment>
        <translation>період смуг %1 мм</translation>
    </message>
    <message>
        <source>Save data for s&amp;tudents…</source>
        <extracomment>On the plot&apos;s menu: the saved table without the answers, for a worksheet.</extracomment>
        <translation>Зберегти дані для &amp;учнів…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts alone, without the measured visibility and period, the theory or the setup, for a worksheet</source>
        <translation>Зберігає лише кількості влучань за інтервалами, без виміряних видності й періоду, теорії та схеми, для робочого аркуша</translation>
    </message>
    <message>
        <source>reference: %1, scaled to %2</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run, drawn for the electrons on the screen now: &quot;reference: 20000 electrons, scaled to 20 electrons&quot;.</extracomment>
        <translation>еталон: %1, у масштабі %2</translation>
    </message>
    <message>
        <source>Re&amp;veal the answers</source>
        <extracomment>A button of the profile while &quot;Predict first&quot; hides the theory and the measured numbers: shows them again, in every window.</extracomment>
        <translation>&amp;Показати відповіді</translation>
    </message>
</context>
<context>
    <name>TProjectorView</name>
    <message>
        <source>● Running</source>
        <extracomment>The projector view&apos;s running state, in large letters at the top right; keep the sign.</extracomment>
        <translation>● Потік іде</translation>
    </message>
    <message>
        <source>■ Stopped</source>
        <translation>■ Потік зупинено</translation>
    </message>
    <message>
        <source>Velmora — projector view</source>
        <extracomment>The projector view&apos;s title, which the task bar shows.</extracomment>
        <translation>Velmora — режим проєктора</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Режим проєктора</translation>
    </message>
</context>
<context>
    <name>TSetupPanel</name>
    <message>
        <source>Velmora — experiment setup</source>
        <translation>Velmora — налаштування досліду</translation>
    </message>
    <message>
        <source>Beams</source>
        <extracomment>Which of the biprism&apos;s two beams reach the detection screen.</extracomment>
        <translation>Пучки</translation>
    </message>
    <message>
        <source>Biprism voltage</source>
        <extracomment>The voltage on the biprism&apos;s wire; a higher one bends the beams more.</extracomment>
        <translation>Напруга на біпризмі</translation>
    </message>
    <message>
        <source>A higher voltage gives more fringes, closer together</source>
        <translation>Що вища напруга, то більше смуг і то ближче вони одна до одної</translation>
    </message>
    <message>
        <source>Biprism &amp;voltage:</source>
        <extracomment>The form&apos;s label before the voltage&apos;s choices.</extracomment>
        <translation>&amp;Напруга на біпризмі:</translation>
    </message>
    <message>
        <source>Coherence, by the source&apos;s size</source>
        <extracomment>How coherent the electrons are, set by the source&apos;s size.</extracomment>
        <translation>Когерентність (розмір джерела)</translation>
    </message>
    <message>
        <source>A larger source washes the fringes out</source>
        <translation>Що більше джерело, то сильніше розмиті смуги</translation>
    </message>
    <message>
        <source>&amp;Coherence:</source>
        <translation>&amp;Когерентність:</translation>
    </message>
    <message>
        <source>regular: the flux&apos;s count every tick (standard)</source>
        <extracomment>Arrivals at a steady beat: each timer tick brings the count the flux gives.</extracomment>
        <translation>рівномірно: щотакту стільки, скільки дає потік (типово)</translation>
    </message>
    <message>
        <source>random: a Poisson process at the flux</source>
        <extracomment>Arrivals at random times, a Poisson process at the set flux.</extracomment>
        <translation>випадково: пуассонівський процес із заданим потоком</translation>
    </message>
    <message>
        <source>Arrival times</source>
        <extracomment>When the electrons arrive at the screen: at a steady beat or at random.</extracomment>
        <translation>Моменти приходу</translation>
    </message>
    <message>
        <source>Random times show the electrons&apos; arrivals as chance</source>
        <translation>Випадкові моменти показують, що прихід електронів — справа випадку</translation>
    </message>
    <message>
        <source>&amp;Arrival times:</source>
        <translation>&amp;Моменти приходу:</translation>
    </message>
    <message>
        <source>&amp;Standard setup</source>
        <extracomment>Puts every choice back to the standard experiment.</extracomment>
        <translation>&amp;Стандартна схема</translation>
    </message>
    <message>
        <source>Both beams, the standard voltage and source, regular arrivals</source>
        <translation>Обидва пучки, стандартні напруга й джерело, рівномірний прихід</translation>
    </message>
</context>
<context>
    <name>TVolumeMenu</name>
    <message>
        <source>Sou&amp;nd (no audio device)</source>
        <extracomment>Menu item, checked while each electron is heard as a click.</extracomment>
        <translation>Зв&amp;ук (немає аудіопристрою)</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>Зв&amp;ук</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <extracomment>The screen menu&apos;s submenu with the loudness of the clicks.</extracomment>
        <translation>&amp;Гучність</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <extracomment>Items of the Volume submenu, from the softest to the loudest.</extracomment>
        <translation>&amp;Тихо</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Середньо</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Гучно</translation>
    </message>
</context>
<context>
    <name>TeacherActions</name>
    <message>
        <source>&amp;Copy picture</source>
        <extracomment>Menu item: copies the picture of the detection screen to the clipboard.</extracomment>
        <translation>&amp;Копіювати зображення</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Зберегти зображення…</translation>
    </message>
    <message>
        <source>Save picture for &amp;printing…</source>
        <extracomment>Menu item: saves the picture inverted (black dots on white) with a caption.</extracomment>
        <translation>Зберегти зображення для &amp;друку…</translation>
    </message>
    <message>
        <source>&amp;Experiment setup…</source>
        <extracomment>Menu item: opens the panel that chooses the beams, the biprism voltage, the source&apos;s coherence and the arrival times.</extracomment>
        <translation>&amp;Налаштування досліду…</translation>
    </message>
    <message>
        <source>&amp;Intensity profile</source>
        <extracomment>Menu item: opens the window with the histogram of the hits across the screen.</extracomment>
        <translation>Профіль &amp;інтенсивності</translation>
    </message>
    <message>
        <source>&amp;Build-up series…</source>
        <extracomment>Menu item: pictures of one screen at growing electron counts.</extracomment>
        <translation>&amp;Серія знімків…</translation>
    </message>
    <message>
        <source>Projector &amp;view</source>
        <extracomment>Menu item: the detection screen full screen, for a projector.</extracomment>
        <translation>Р&amp;ежим проєктора</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>До&amp;відка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Picture &amp;type</source>
        <extracomment>Submenu, and the build-up series dialog&apos;s choice: whether the pictures show the dots as the screen does, or the exposure, each pixel as bright as the electrons that hit it.</extracomment>
        <translation>&amp;Тип зображення</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <extracomment>A picture&apos;s look: a white dot for each electron, as the screen shows them.</extracomment>
        <translation>Кр&amp;апки</translation>
    </message>
    <message>
        <source>E&amp;xposure</source>
        <extracomment>A picture&apos;s look: each pixel as bright as the electrons that hit it, as on a film.</extracomment>
        <translation>&amp;Експозиція</translation>
    </message>
    <message>
        <source>Predict &amp;first</source>
        <extracomment>Menu item, a switch: hides the theory curve, the measured numbers and the teacher&apos;s notes so that the students predict the pattern before they see the answers.</extracomment>
        <translation>Спершу передба&amp;чити</translation>
    </message>
    <message>
        <source>Reveal the ans&amp;wers</source>
        <extracomment>Menu item: shows again everything &quot;Predict first&quot; hides, in every window.</extracomment>
        <translation>П&amp;оказати відповіді</translation>
    </message>
</context>
<context>
    <name>TeacherNotes</name>
    <message>
        <source>&lt;h3&gt;Notes for the teacher&lt;/h3&gt;&lt;p&gt;The answers to the questions &lt;i&gt;For the class&lt;/i&gt; on the Help page, with the numbers behind them. The Help page itself gives no answers, so it can be shown or handed out to the students as it is.&lt;/p&gt;&lt;h4&gt;The numbers of the standard experiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe periods across its %12 mm.&lt;/li&gt;&lt;li&gt;Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average number of electrons; one beam alone gives %16 times the average everywhere.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Fewer. With one beam a dark stripe gets %16 times the average, with both beams only %15 times, while a bright stripe gets %14 times. Opening the second path takes electrons away from the dark stripes and brings them to the bright ones; over the whole screen twice as many arrive. It is the two waves that add, not the two beams&apos; counts: the chance of a hit follows the square of their sum.&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;The paths can now be told apart. Nothing stops or slows the electrons, but each one carries a record of the side it passed, and paths that can be told apart do not interfere, whether or not anyone reads the record. The two beams&apos; counts then simply add: %16 + %16 times the average everywhere, all the electrons and no fringes.&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing is %21 mm, %22 periods.&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;No. The source sets the visibility, not the number of electrons: every electron lands by the same washed-out pattern. More electrons only measure the visibility more precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it ten times smaller. Where the source washes the fringes out altogether, the profile says that none are expected.&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Where an electron lands depends only on its own wave, not on when it comes or on the others: there is only one in the apparatus at a time, so each interferes only with itself. Regular or random, the same pattern builds up. At random times the number in one second follows a Poisson distribution, on average the flux and spread by about its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between electrons last 1 s on average.&lt;/p&gt;</source>
        <extracomment>The help&apos;s page for the teacher, in HTML: the answers to the questions &quot;For the class&quot; of the help&apos;s sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the screen in mm, %11 the number of fringes, %12 the screen&apos;s width in mm, %13 the visibility, %14 and %15 a bright and a dark stripe&apos;s share of the average, %16 one beam&apos;s share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage, %21 and %22 the spacing and fringes at half the voltage.</extracomment>
        <translation>&lt;h3&gt;Нотатки для вчителя&lt;/h3&gt;&lt;p&gt;Відповіді на запитання &lt;i&gt;Запитання до класу&lt;/i&gt; зі сторінки «Довідка» разом із числами, на яких вони ґрунтуються. Сама сторінка «Довідка» відповідей не дає, тож її можна показати учням або роздати як є.&lt;/p&gt;&lt;h4&gt;Числа стандартного досліду&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Електрони з енергією %1 кеВ: p·c = %2 кеВ, λ = h/p = %3 пм.&lt;/li&gt;&lt;li&gt;Джерело — біпризма %4 мм, кожен пучок відхилено на %5 мкрад, уявні джерела на відстані d = %6 мкм, L = %7 мм; λ·L/d = %8 мкм, збільшення в %9 разів: %10 мм на екрані; кількість періодів на його ширині %12 мм — %11.&lt;/li&gt;&lt;li&gt;Видність %13: на світлу смугу припадає %14, на темну — %15 від середньої кількості електронів; один пучок сам дає всюди %16 від середнього.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Один пучок перекрито&lt;/h4&gt;&lt;p&gt;Менше. З одним пучком на темну смугу припадає %16 від середнього, з обома — лише %15, а на світлу смугу — %14. Відкриття другого шляху забирає електрони в темних смуг і віддає їх світлим; на весь екран їх приходить удвічі більше. Додаються дві хвилі, а не кількості електронів двох пучків: імовірність влучання відповідає квадрату їхньої суми.&lt;/p&gt;&lt;h4&gt;Яким шляхом?&lt;/h4&gt;&lt;p&gt;Тепер шляхи можна розрізнити. Ніщо не зупиняє й не гальмує електрони, але кожен несе запис про те, з якого боку він пройшов, а розрізнювані шляхи не інтерферують — байдуже, чи читає хтось цей запис. Кількості електронів двох пучків тоді просто додаються: %16 + %16 від середнього всюди, усі електрони й жодних смуг.&lt;/p&gt;&lt;h4&gt;Напруга на біпризмі&lt;/h4&gt;&lt;p&gt;Удвічі ближче. За подвоєної напруги кожен пучок відхиляється на %17 мкрад, уявні джерела розташовані на відстані %18 мкм, а ширина смуги λ·L/d зменшується вдвічі: %19 мм на екрані замість %10 мм, кількість періодів — %20 замість %11. За половинної напруги ширина смуги %21 мм, кількість періодів — %22.&lt;/p&gt;&lt;h4&gt;Когерентність: розмір джерела&lt;/h4&gt;&lt;p&gt;Ні. Видність визначає джерело, а не кількість електронів: кожен електрон влучає за тією самою розмитою картиною. Більше електронів лише дають змогу точніше виміряти видність; її похибка спадає як 1/√N, тож у сто разів більше електронів роблять її в десять разів меншою. Якщо джерело розмиває смуги повністю, профіль повідомляє, що їх не очікується.&lt;/p&gt;&lt;h4&gt;Випадкові моменти приходу&lt;/h4&gt;&lt;p&gt;Куди влучить електрон, залежить лише від його власної хвилі, а не від того, коли він приходить, і не від інших: у приладі завжди лише один електрон, тому кожен інтерферує тільки сам із собою. За рівномірного і за випадкового приходу складається та сама картина. За випадкових моментів кількість електронів за секунду підпорядковується розподілу Пуассона: у середньому вона дорівнює потоку, а розкид — приблизно кореню з нього (за потоку 100 близько 100 ± 10); за потоку 1 паузи між електронами тривають у середньому 1 с.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>the pages could not be made</source>
        <translation>не вдалося створити сторінки</translation>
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
        <translation>Не вдалося зберегти PDF у файл %1: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <extracomment>An error box&apos;s text: %1 is the reason printing failed.</extracomment>
        <translation>Не вдалося надрукувати: %1</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <extracomment>Menu item and button: a submenu of paper sizes follows.</extracomment>
        <translation>Зберегти як P&amp;DF</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <extracomment>Menu item and button: prints through the system&apos;s print dialog.</extracomment>
        <translation>Д&amp;рук…</translation>
    </message>
</context>
</TS>
