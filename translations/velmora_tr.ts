<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Electron biprism simulation: interference fringes from single electron hits.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Velmora developers&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;the GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (built with Qt %4)&lt;/p&gt;</source>
        <extracomment>The About box&apos;s text, in HTML. %1 is the program&apos;s name, %2 its version, %3 and %4 Qt&apos;s versions. The licence&apos;s name and the link stay as they are.</extracomment>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Elektron biprizması simülasyonu: tek tek elektron isabetlerinden oluşan girişim saçakları.&lt;/p&gt;&lt;p&gt;Telif hakkı © 2026 Velmora geliştiricileri&lt;/p&gt;&lt;p&gt;Lisans: GPL-3.0-or-later. %1 özgür bir yazılımdır: Free Software Foundation tarafından yayımlanan GNU General Public License koşulları altında, lisansın 3. sürümüne ya da (tercihinize göre) daha sonraki herhangi bir sürümüne uygun olarak yeniden dağıtabilir ve/veya değiştirebilirsiniz. Program HİÇBİR GARANTİ OLMADAN sunulmaktadır. Ayrıntılar için &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License&lt;/a&gt; metnine bakın.&lt;/p&gt;&lt;p&gt;Qt %3 (Qt %4 ile derlendi)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 hakkında</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Flux up</source>
        <extracomment>The upper and lower halves of the flux&apos;s arrow button, as a screen reader names them.</extracomment>
        <translation>Akıyı artır</translation>
    </message>
    <message>
        <source>Flux down</source>
        <translation>Akıyı azalt</translation>
    </message>
    <message>
        <source>Raises the electron flux one step</source>
        <translation>Elektron akısını bir kademe artırır</translation>
    </message>
    <message>
        <source>Lowers the electron flux one step</source>
        <translation>Elektron akısını bir kademe azaltır</translation>
    </message>
    <message>
        <source>Pattern</source>
        <extracomment>What a screen reader calls the description of the dots&apos; pattern on the detection screen.</extracomment>
        <translation>Desen</translation>
    </message>
</context>
<context>
    <name>BuildUpSeries</name>
    <message>
        <source>Enter the electron counts, for example 10, 100, 3000.</source>
        <translation>Elektron sayılarını girin, örneğin 10, 100, 3000.</translation>
    </message>
    <message>
        <source>A series has at most %1 counts; these are %2.</source>
        <translation>Bir seride en çok %1 sayı olabilir; girilen sayı adedi: %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of electrons.</source>
        <translation>“%1” geçerli bir elektron sayısı değil: tam sayı olmalı.</translation>
    </message>
    <message>
        <source>Each count must be from %1 to %2; %3 is not.</source>
        <translation>Her sayı en az %1, en çok %2 olmalı; %3 bu aralıkta değil.</translation>
    </message>
    <message>
        <source>The counts must rise from left to right, but %1 follows %2.</source>
        <translation>Sayılar soldan sağa artmalı, ama %2 sayısından sonra %1 geliyor.</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>The caption under each picture of a series: N, the number of electrons on it, is %1.</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>Save build-up series</source>
        <translation>Oluşum serisini kaydet</translation>
    </message>
    <message>
        <source>Save build-up series for printing</source>
        <translation>Oluşum serisini yazdırmak için kaydet</translation>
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
        <translation>Görüntü %1/%2, %3/%4 elektron, yaklaşık %5 kaldı</translation>
    </message>
</context>
<context>
    <name>HandlerErrors</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no message of its own.</extracomment>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <extracomment>The help window&apos;s title.</extracomment>
        <translation>Velmora Yardım</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What you see&lt;/h3&gt;&lt;p&gt;The black area is the detection screen of the experiment. It stands for 1 cm² of a real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is one electron that hit the screen.&lt;/p&gt;&lt;h3&gt;The biprism&lt;/h3&gt;&lt;p&gt;The biprism is a thin positively charged wire between two earthed plates. The electron&apos;s wave passes on both sides of the wire, and the wire&apos;s field bends the two parts towards each other, so that they overlap on the screen.&lt;/p&gt;&lt;h3&gt;The pattern&lt;/h3&gt;&lt;p&gt;Each electron goes through the biprism as a wave along two paths at once. Behind it the two waves overlap: where they add up, electrons arrive often; where they cancel, rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) across the screen, one every %4 mm. Counting the half stripes at the two edges, there are %5 bright stripes and %3 dark ones.&lt;/p&gt;&lt;p&gt;The fringes&apos; visibility is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. A bright stripe gets %8 times, a dark stripe %9 times the average number of electrons, so bright stripes are %10 times as bright as dark ones. The dark stripes are not black because the source of the electrons is not a point: waves from different points of it make patterns that are a little shifted, and together they wash the dark stripes partly out (partial coherence). So the source&apos;s coherence sets the visibility: the smaller the source, the closer the visibility comes to 1.&lt;/p&gt;&lt;p&gt;Where a single electron lands is random: one dot tells you nothing about the pattern. Only many random hits, each more likely where the wave is strong, build up the fringes. With ten electrons you see no pattern, with a few thousand the stripes are clear.&lt;/p&gt;&lt;p&gt;There is never more than one electron in the apparatus at a time. Even at %11 electrons per second they are on average %12 µs apart, and each one spends only a few nanoseconds on its way through the microscope. So each dot is one electron on its own, arriving at one place at random, and yet the pattern builds up.&lt;/p&gt;</source>
        <extracomment>The help&apos;s first sections, in HTML. %1 … %12 are numbers the program fills in.</extracomment>
        <translation>&lt;h3&gt;Ne görüyorsunuz?&lt;/h3&gt;&lt;p&gt;Siyah alan, deneyin algılama perdesidir. Bir elektron biprizmasının arkasındaki gerçek bir perdenin 1 cm²’lik bölümünü temsil eder: genişliği %1 mm, yüksekliği %2 mm. Her beyaz nokta, perdeye çarpmış bir elektrondur.&lt;/p&gt;&lt;h3&gt;Biprizma&lt;/h3&gt;&lt;p&gt;Biprizma, topraklanmış iki levha arasındaki ince, pozitif yüklü bir teldir. Elektronun dalgası telin iki yanından geçer; telin elektrik alanı bu iki kısmı birbirine doğru büker, böylece dalgalar perdede üst üste biner.&lt;/p&gt;&lt;h3&gt;Desen&lt;/h3&gt;&lt;p&gt;Her elektron biprizmadan bir dalga olarak, aynı anda iki yoldan geçer. Arkasında iki dalga üst üste biner: birbirini güçlendirdikleri yerlere elektronlar sık, birbirini söndürdükleri yerlere seyrek ulaşır. Bu iki demetli girişim perde boyunca aydınlık ve karanlık saçaklar oluşturur: saçak periyodu (bir aydınlık ve bir karanlık saçak) sayısı %3, her periyot %4 mm. İki kenardaki yarım saçaklar da sayılırsa aydınlık saçak sayısı %5, karanlık saçak sayısı %3 olur.&lt;/p&gt;&lt;p&gt;Saçakların görünürlüğü %6 (yüzde %7): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. Aydınlık bir saçağa ortalama elektron sayısının %8 katı, karanlık bir saçağa %9 katı düşer; yani aydınlık saçaklar karanlık saçaklardan %10 kat daha parlaktır. Karanlık saçaklar siyah değildir, çünkü elektron kaynağı bir nokta değildir: kaynağın farklı noktalarından gelen dalgalar birbirine göre biraz kaymış desenler oluşturur ve bunlar birlikte karanlık saçakları kısmen doldurur (kısmi eşevrelilik). Demek ki görünürlüğü kaynağın eşevreliliği belirler: kaynak ne kadar küçükse görünürlük 1’e o kadar yaklaşır.&lt;/p&gt;&lt;p&gt;Tek bir elektronun nereye düşeceği rastlantısaldır: tek bir nokta desen hakkında hiçbir şey söylemez. Saçakları ancak çok sayıda rastgele isabet oluşturur; her isabet, dalganın güçlü olduğu yerde daha olasıdır. On elektronla hiçbir desen görünmez, birkaç bin elektronla saçaklar belirginleşir.&lt;/p&gt;&lt;p&gt;Aygıtta aynı anda hiçbir zaman birden fazla elektron bulunmaz. Saniyede %11 elektronda bile elektronlar arasında ortalama %12 µs vardır ve her biri mikroskoptaki yolunu yalnızca birkaç nanosaniyede alır. Yani her nokta tek başına bir elektrondur, rastgele bir yere ulaşır; yine de desen oluşur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The electrons&apos; wavelength&lt;/h3&gt;&lt;p&gt;The program stands for electrons accelerated through %1 kV, as in the classic experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p follows from relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, with m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) would give %4 pm.)&lt;/p&gt;&lt;p&gt;The source lies %5 mm in front of the biprism, whose field deflects each beam by %6 µrad towards the other. So the beams seem to come from two virtual sources d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and the microscope&apos;s lenses magnify them %11 times onto the screen: %10 µm · %11 = %12 mm, the spacing of the %13 fringes you see.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the wavelength, in HTML. %1 is the energy in keV (the voltage in kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without relativity, %5 the source&apos;s distance to the biprism in mm, %6 the deflection in µrad, %7 the virtual sources&apos; separation d in µm, %8 the distance from the biprism to the plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm, %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes. &quot;de Broglie&quot; is the physicist&apos;s name.</extracomment>
        <translation>&lt;h3&gt;Elektronların dalga boyu&lt;/h3&gt;&lt;p&gt;Program, klasik deneylerdeki gibi %1 kV ile hızlandırılmış elektronları temsil eder: her birinin kinetik enerjisi E = %1 keV’tur. Bu hızda momentumları p görelilikten bulunur: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV; burada m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. De Broglie dalga boyları λ = h/p = h·c/(p·c) = %3 pm’dir; burada h·c = 1240 keV·pm. (Görelilik olmadan λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) bağıntısı %4 pm verirdi.)&lt;/p&gt;&lt;p&gt;Kaynak biprizmanın %5 mm önündedir; biprizmanın alanı her demeti öbürüne doğru %6 µrad saptırır. Bu yüzden demetler, aralarında d = 2 · %5 mm · %6 µrad = %7 µm bulunan iki sanal kaynaktan çıkıyormuş gibi görünür. Demetler biprizmanın %8 mm arkasında, sanal kaynaklardan L = %9 mm uzakta üst üste biner. Orada saçak aralığı λ·L/d = %10 µm’dir ve mikroskobun mercekleri bunu perdeye %11 kat büyütür: %10 µm · %11 = %12 mm, gördüğünüz %13 saçağın aralığı.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <extracomment>A toggle button of the help window: shows the page with the answers to the questions for the class instead of the help.</extracomment>
        <translation>Öğretmen notları</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dots and exposure&lt;/h3&gt;&lt;p&gt;On the screen each electron is a white dot. From some 70000 electrons on, the dots cover the bright stripes completely and they look plain white. &lt;b&gt;Exposure&lt;/b&gt; shows the same electrons as a film or a counting detector records them: each pixel is the brighter, the more electrons hit it, and the brightest pixel is white. The brightness follows the square root of the count, so the stripes keep their shape at any number of electrons, and the grain of chance stays visible. Choose it under &lt;b&gt;Picture type&lt;/b&gt; in the screen&apos;s menu for copying and saving a picture, in the &lt;b&gt;Build-up series&lt;/b&gt; dialog, and with &lt;b&gt;E&lt;/b&gt; in the projector view.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the exposure, in HTML. Name the menu items and the button by their translated captions, in &lt;b&gt;&lt;/b&gt;; E is the key&apos;s letter, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Noktalar ve pozlama&lt;/h3&gt;&lt;p&gt;Perdede her elektron beyaz bir noktadır. Yaklaşık 70000 elektrondan sonra noktalar parlak saçakları tamamen kaplar ve saçaklar düz beyaz görünür. &lt;b&gt;Pozlama&lt;/b&gt; aynı elektronları bir filmin ya da sayan bir dedektörün kaydettiği gibi gösterir: her piksel, ona çarpan elektron sayısı arttıkça daha parlaktır ve en parlak piksel beyazdır. Parlaklık sayının kareköküne göre artar; böylece saçaklar her elektron sayısında biçimlerini korur ve rastlantının tanesi görünür kalır. Onu bir resmi kopyalamak ve kaydetmek için perde menüsündeki &lt;b&gt;Resim türü&lt;/b&gt; altında, &lt;b&gt;Oluşum serisi&lt;/b&gt; penceresinde ve projeksiyon görünümünde &lt;b&gt;E&lt;/b&gt; ile seçersiniz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; starts a steady stream of electrons; &lt;b&gt;Stop&lt;/b&gt; stops it. The electrons come at regular times: a simplification, since a real source sends them at random moments (see &lt;i&gt;Random arrival times&lt;/i&gt; below).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add 1 el.&lt;/b&gt; sends a single electron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; sends one second&apos;s worth of electrons at once; the time moves on by one second.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear&lt;/b&gt; wipes the screen and sets the time back to 0; a running stream goes on.&lt;/li&gt;&lt;li&gt;The small &lt;b&gt;arrow button&lt;/b&gt; beside &lt;i&gt;Electron flux&lt;/i&gt; raises (upper half) or lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to %2. With one beam blocked only about half of them reach the screen. Hold it down to change the flux quickly.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Time&lt;/i&gt; shows the simulated seconds since the last Clear.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the buttons &lt;b&gt;Run&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Add 1 el.&lt;/b&gt; and &lt;b&gt;Step&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move the focus along all controls, the arrow button included, which Tab skips. On the arrow button, &lt;b&gt;Up&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; raises the flux and &lt;b&gt;Down&lt;/b&gt; lowers it.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menu key&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; or a right click on the screen opens the menu with all of these, saving a picture for printing and About.&lt;/li&gt;&lt;li&gt;In the projector view: &lt;b&gt;Space&lt;/b&gt; runs or stops, &lt;b&gt;S&lt;/b&gt; steps, &lt;b&gt;A&lt;/b&gt; adds one electron, &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; change the flux, &lt;b&gt;Delete&lt;/b&gt; clears, &lt;b&gt;F1&lt;/b&gt; shows this help, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;F11&lt;/b&gt; leaves it.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The intensity profile&lt;/h3&gt;&lt;p&gt;The profile window counts the electrons in narrow strips across the screen and draws the counts as bars: where the bars are high, many electrons arrived. A bar&apos;s height is its count per millimetre of the screen, so the narrower strips at the two edges stand as high as the others; below the bars is the position on the screen in mm. The curve is what the theory expects for the same number of electrons. The more electrons, the closer the bars come to the curve. Its buttons copy the plot, save it as a picture, and save the counts as a table for a spreadsheet.&lt;/p&gt;&lt;p&gt;The window gives the visibility measured from the hits only when the stripes are clearly more than chance: with only a few electrons, chance alone can make stripes that are not there, so the window shows a number only where noise alone would do so less than once in 100000 times. Until then it says that no fringes are detectable yet. The number comes with a range, for example 0.79 ± 0.02: among the screens that show a number, in about two of three the true visibility lies within it. Near 1 the range is lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.&lt;/p&gt;&lt;p&gt;The window also measures the fringe period, the distance from one bright stripe to the next, for example period %4 ± %7 mm, once noise alone would show a period less than once in 1000 times. The ± is one standard error: in about two of three measurements the true period lies between %5 and %6 mm. This is what you measure to find the wavelength: the period divided by the lenses&apos; magnification is λ·L/d.&lt;/p&gt;&lt;h3&gt;The build-up series&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Build-up series&lt;/b&gt; in the screen&apos;s menu takes pictures of one screen as it fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in the famous pictures of this experiment. &lt;b&gt;Start&lt;/b&gt; clears the screen and runs at the flux you set; each picture is taken the moment the screen holds exactly that many electrons, and the stream stops after the last. The pictures then stand side by side in a window, from where you can save them as one picture, or for printing. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt; or a maximise during a series ends it: the pictures taken so far still open side by side.&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the controls, the keys and the tools, in HTML. Name the buttons and menu items by their translated captions, in &lt;b&gt;&lt;/b&gt;. %1 and %2 are the flux&apos;s range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus and plus its error %7. S and A are the keys&apos; letters, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Denetimler&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Başlat&lt;/b&gt; düzenli bir elektron akışı başlatır; &lt;b&gt;Durdur&lt;/b&gt; akışı durdurur. Elektronlar eşit aralıklarla gelir: bu bir basitleştirmedir, çünkü gerçek bir kaynak onları rastgele anlarda gönderir (aşağıda &lt;i&gt;Rastgele varış zamanları&lt;/i&gt; bölümüne bakın).&lt;/li&gt;&lt;li&gt;&lt;b&gt;1 elektron&lt;/b&gt; tek bir elektron gönderir.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Adım&lt;/b&gt; bir saniyelik elektronları tek seferde gönderir; süre bir saniye ilerler.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sil&lt;/b&gt; perdeyi temizler ve süreyi sıfırlar; süren bir akış devam eder.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Akı&lt;/i&gt; yanındaki küçük &lt;b&gt;ok düğmesi&lt;/b&gt; akıyı artırır (üst yarısı) ya da azaltır (alt yarısı): her saniye 1 cm²’ye ulaşan elektron sayısı, en az %1, en çok %2. Bir demet kapalıyken bunların yalnızca yaklaşık yarısı perdeye ulaşır. Akıyı hızla değiştirmek için düğmeyi basılı tutun.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Süre&lt;/i&gt;, son silmeden bu yana geçen simüle saniyeleri gösterir.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Tuşlar&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; ve &lt;b&gt;Shift+Tab&lt;/b&gt; &lt;b&gt;Başlat&lt;/b&gt;, &lt;b&gt;Sil&lt;/b&gt;, &lt;b&gt;Durdur&lt;/b&gt;, &lt;b&gt;1 elektron&lt;/b&gt; ve &lt;b&gt;Adım&lt;/b&gt; düğmeleri arasında geçiş yapar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; ya da &lt;b&gt;Boşluk&lt;/b&gt;, odaktaki düğmeye basar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ok tuşları&lt;/b&gt; odağı, Tab’ın atladığı ok düğmesi de dahil, bütün denetimler arasında gezdirir. Ok düğmesindeyken &lt;b&gt;Yukarı&lt;/b&gt; ya da &lt;b&gt;Boşluk&lt;/b&gt; akıyı artırır, &lt;b&gt;Aşağı&lt;/b&gt; azaltır.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menü tuşu&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; ya da perdeye sağ tıklama, bütün bu komutları ve ayrıca “Resmi yazdırmak için kaydet” ile “Velmora hakkında” komutlarını içeren menüyü açar.&lt;/li&gt;&lt;li&gt;Projeksiyon görünümünde: &lt;b&gt;Boşluk&lt;/b&gt; başlatır ya da durdurur, &lt;b&gt;S&lt;/b&gt; bir adım ilerletir, &lt;b&gt;A&lt;/b&gt; bir elektron ekler, &lt;b&gt;Yukarı ok&lt;/b&gt; ve &lt;b&gt;Aşağı ok&lt;/b&gt; akıyı değiştirir, &lt;b&gt;Delete&lt;/b&gt; siler, &lt;b&gt;F1&lt;/b&gt; bu yardımı gösterir, &lt;b&gt;Esc&lt;/b&gt; ya da &lt;b&gt;F11&lt;/b&gt; görünümden çıkar.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Şiddet profili&lt;/h3&gt;&lt;p&gt;Profil penceresi, perde boyunca dar şeritlerdeki elektronları sayar ve sayıları çubuklar olarak çizer: çubukların yüksek olduğu yerlere çok elektron ulaşmıştır. Bir çubuğun yüksekliği, perdenin milimetresi başına düşen sayıdır; bu yüzden iki kenardaki daha dar şeritler de ötekiler kadar yüksek durur. Çubukların altında perdedeki konum mm cinsinden verilir. Eğri, aynı sayıda elektron için teorinin beklediği dağılımdır. Elektron sayısı arttıkça çubuklar eğriye yaklaşır. Penceredeki düğmeler grafiği kopyalar, resim olarak kaydeder ve sayıları bir hesap tablosu için tablo olarak kaydeder.&lt;/p&gt;&lt;p&gt;Pencere, isabetlerden ölçülen görünürlüğü ancak saçaklar açıkça rastlantıdan fazlası olduğunda verir: az sayıda elektronla yalnızca rastlantı bile var olmayan saçaklar oluşturabilir ve bir sayı yalnızca, tek başına gürültünün 100000 durumda birden daha seyrek göstereceği yerde belirir. O zamana kadar pencere henüz saçak algılanamadığını bildirir. Sayı bir aralıkla verilir, örneğin 0,79 ± 0,02: sayı gösteren ekranların yaklaşık üçte ikisinde gerçek görünürlük bu aralıktadır. 1’e yakın değerlerde aralık simetrik değildir, örneğin 0,93 +0,07 −0,20, çünkü görünürlük 1’i aşamaz.&lt;/p&gt;&lt;p&gt;Pencere saçak periyodunu da ölçer: bir aydınlık saçaktan sonrakine uzaklık, örneğin periyot %4 ± %7 mm; bu, tek başına gürültünün bir periyodu 1000 durumda birden daha seyrek göstereceği anda belirir. ± bir standart hatadır: ölçümlerin yaklaşık üçte ikisinde gerçek periyot %5 ile %6 mm arasındadır. Dalga boyunu bulmak için ölçtüğünüz budur: periyodun merceklerin büyütmesine bölümü λ·L/d’dir.&lt;/p&gt;&lt;h3&gt;Oluşum serisi&lt;/h3&gt;&lt;p&gt;Perde menüsündeki &lt;b&gt;Oluşum serisi&lt;/b&gt;, perde dolarken aynı perdenin resimlerini, sizin seçtiğiniz artan elektron sayılarında çeker: varsayılan olarak 10, 100, 3000, 20000 ve 70000; tıpkı bu deneyin ünlü fotoğraflarındaki gibi. &lt;b&gt;Başlat&lt;/b&gt; perdeyi temizler ve elektronları ayarladığınız akıyla gönderir; her resim, perdede tam o kadar elektron bulunduğu anda çekilir ve sonuncusundan sonra akış durur. Ardından resimler bir pencerede yan yana durur; buradan hepsini tek bir resim olarak ya da yazdırmak için kaydedebilirsiniz. Seri sırasında &lt;b&gt;Durdur&lt;/b&gt;, &lt;b&gt;Sil&lt;/b&gt; ya da pencereyi büyütmek seriyi bitirir: o ana kadar çekilen resimler yine de yan yana açılır.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the projector view, &lt;b&gt;P&lt;/b&gt; shows or hides the intensity profile under the picture.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Projeksiyon görünümünde &lt;b&gt;P&lt;/b&gt;, resmin altındaki şiddet profilini gösterir ya da gizler.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Without F1, F11 or a Menu key, as on a Chromebook: &lt;b&gt;%1&lt;/b&gt; shows this help, &lt;b&gt;%2&lt;/b&gt; opens and leaves the projector view, &lt;b&gt;%3&lt;/b&gt; opens the screen&apos;s menu.&lt;/li&gt;</source>
        <extracomment>%1, %2 and %3 are keys, such as Ctrl+Shift+H.</extracomment>
        <translation>&lt;li&gt;F1, F11 ya da menü tuşu olmayan klavyelerde, örneğin bir Chromebook’ta: &lt;b&gt;%1&lt;/b&gt; bu yardımı gösterir, &lt;b&gt;%2&lt;/b&gt; projeksiyon görünümünü açar ve kapatır, &lt;b&gt;%3&lt;/b&gt; perdenin menüsünü açar.&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>PageFit</name>
    <message>
        <source>Turn the phone on its side for a larger picture and larger buttons.</source>
        <extracomment>Under the window on a phone held upright, in a browser.</extracomment>
        <translation>Daha büyük bir resim ve daha büyük düğmeler için telefonu yan çevirin.</translation>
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
        <translation>Velmora, elektron biprizması simülasyonu, tek bir resim olarak çizilmiştir. Ekran okuyucu için göstergeleri ve denetimleri hemen öncesindedir.</translation>
    </message>
    <message>
        <source>Readouts</source>
        <extracomment>The web page&apos;s group of lines a screen reader says as they change.</extracomment>
        <translation>Göstergeler</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The web page&apos;s group of the main window&apos;s buttons and flux, for a screen reader.</extracomment>
        <translation>Denetimler</translation>
    </message>
</context>
<context>
    <name>PatternWords</name>
    <message>
        <source>empty</source>
        <extracomment>The detection screen&apos;s pattern as a screen reader says it: no dots at all.</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>scattered dots, no pattern yet</source>
        <extracomment>The detection screen&apos;s pattern: a few dots, no stripes to be seen yet.</extracomment>
        <translation>dağınık noktalar, henüz desen yok</translation>
    </message>
    <message>
        <source>stripes begin to show</source>
        <extracomment>The detection screen&apos;s pattern: the interference fringes are starting to appear.</extracomment>
        <translation>saçaklar belirmeye başlıyor</translation>
    </message>
    <message numerus="yes">
        <source>%n bright</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n aydınlık</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n karanlık</numerusform>
        </translation>
    </message>
    <message>
        <source>clear stripes: %1 and %2, about %3 mm apart</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes. %1 is &quot;5 bright&quot;, %2 &quot;4 dark&quot;, %3 the distance between two bright fringes in millimetres, &quot;3.4&quot;.</extracomment>
        <translation>belirgin saçaklar: %1 ve %2, yaklaşık %3 mm arayla</translation>
    </message>
    <message>
        <source>no stripes: the dots spread evenly</source>
        <extracomment>The detection screen&apos;s pattern with a beam blocked or marked: no fringes at all.</extracomment>
        <translation>saçak yok: noktalar düzgün dağılıyor</translation>
    </message>
    <message>
        <source>clear stripes</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes, said without their count and spacing while &quot;Predict first&quot; hides them.</extracomment>
        <translation>belirgin saçaklar</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Could not save the picture as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Resim %1 olarak kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Resmi kaydet</translation>
    </message>
    <message>
        <source>Save picture for printing</source>
        <translation>Resmi yazdırmak için kaydet</translation>
    </message>
</context>
<context>
    <name>PrintablePicture</name>
    <message>
        <source>%1 · %2 · %3 · screen 1 cm²</source>
        <extracomment>The caption under a picture for printing: %1 the electron count (&quot;5000 electrons&quot;), %2 the time readout, %3 the flux readout; the screen stands for 1 cm².</extracomment>
        <translation>%1 · %2 · %3 · perde 1 cm²</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>the printer reported an error</source>
        <translation>yazıcı bir hata bildirdi</translation>
    </message>
</context>
<context>
    <name>ProfileExport</name>
    <message>
        <source>Save plot</source>
        <translation>Grafiği kaydet</translation>
    </message>
    <message>
        <source>Could not save the plot as %1: %2</source>
        <translation>Grafik %1 olarak kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Verileri kaydet</translation>
    </message>
    <message>
        <source>Could not save the data as %1: %2</source>
        <translation>Veriler %1 olarak kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Velmora intensity profile</source>
        <translation>Velmora şiddet profili</translation>
    </message>
    <message>
        <source>electrons: %1</source>
        <translation>elektron sayısı: %1</translation>
    </message>
    <message>
        <source>the screen is %1 mm wide; X from its left edge; the bins are whole pixel columns</source>
        <translation>perdenin genişliği %1 mm; X sol kenardan ölçülür; her aralık tam piksel sütunlarından oluşur</translation>
    </message>
    <message>
        <source>theory: the interference pattern&apos;s mean count in the bin for this many electrons</source>
        <translation>teori: bu sayıda elektron için girişim deseninin aralıkta beklediği ortalama sayı</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <extracomment>A comment line of the saved table naming the experiment setup behind its counts.</extracomment>
        <translation>düzenek: %1</translation>
    </message>
    <message>
        <source>Save data for students</source>
        <translation>Öğrenciler için verileri kaydet</translation>
    </message>
    <message>
        <source>electrons_per_mm: the count over the bin&apos;s width; its error: the count&apos;s square root over the width</source>
        <extracomment>A comment line of the saved table on its last two columns.</extracomment>
        <translation>electrons_per_mm: sayının aralık genişliğine bölümü; hatası: sayının karekökünün genişliğe bölümü</translation>
    </message>
</context>
<context>
    <name>ProfileSheet</name>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>PD&amp;F olarak kaydet</translation>
    </message>
    <message>
        <source>Save as PDF for st&amp;udents</source>
        <extracomment>On the plot&apos;s menu: the worksheet without the answers, as the students&apos; table.</extracomment>
        <translation>Öğrenciler için PDF olarak kay&amp;det</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Yazdır…</translation>
    </message>
    <message>
        <source>Print for stude&amp;nts…</source>
        <translation>Öğrenciler için ya&amp;zdır…</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The Close button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Close</source>
        <extracomment>A dialog&apos;s button that closes it.</extracomment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it and does nothing.</extracomment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>Time = %1 s</source>
        <extracomment>The time label. %1 is the simulated time in whole seconds, padded to five characters; &quot;s&quot; is the unit second. The label must end before the right edge of the window at &quot;99999 s&quot;.</extracomment>
        <translation>Süre = %1 s</translation>
    </message>
    <message>
        <source>Electron flux = %1 el./s/cm^2</source>
        <extracomment>The flux label. %1 is the electron flux, padded to five characters, in electrons per second per square centimetre. At &quot;10000&quot; the label must end before the flux&apos;s arrow button: shorten the words, not the unit.</extracomment>
        <translation>Akı = %1 elektron/s/cm²</translation>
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
        </translation>
    </message>
    <message>
        <source>no fringes detectable yet (1 electron)</source>
        <extracomment>Shown instead of the fringe visibility while the hits cannot yet be told from a screen without fringes (a statistical test at a false-alarm rate of 1e-5).</extracomment>
        <translation>henüz saçak algılanamıyor (1 elektron)</translation>
    </message>
    <message numerus="yes">
        <source>no fringes detectable yet (%n electrons)</source>
        <extracomment>As &quot;no fringes detectable yet (1 electron)&quot;, for other counts; %n is the count.</extracomment>
        <translation>
            <numerusform>henüz saçak algılanamıyor (%n elektron)</numerusform>
        </translation>
    </message>
    <message>
        <source>visibility %1 (theory %2)</source>
        <extracomment>The measured fringe visibility with its 68 % interval, &quot;0.799 ± 0.004&quot;, or &quot;0.93 +0.07 −0.20&quot; where the interval is lopsided (near 0 or 1), and the theory&apos;s value, &quot;0.80&quot;. Visibility (contrast) is (Imax − Imin)/(Imax + Imin).</extracomment>
        <translation>görünürlük %1 (teori %2)</translation>
    </message>
    <message>
        <source>Time: 1 second</source>
        <extracomment>What a screen reader says for the time label.</extracomment>
        <translation>Süre: 1 saniye</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n seconds</source>
        <extracomment>What a screen reader says for the time label; %n is the simulated time in seconds.</extracomment>
        <translation>
            <numerusform>Süre: %n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Electron flux: 1 electron per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label: the units in words, no abbreviations.</extracomment>
        <translation>Elektron akısı: santimetrekare başına saniyede 1 elektron</translation>
    </message>
    <message numerus="yes">
        <source>Electron flux: %n electrons per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label; %n is the flux.</extracomment>
        <translation>
            <numerusform>Elektron akısı: santimetrekare başına saniyede %n elektron</numerusform>
        </translation>
    </message>
    <message>
        <source>The area of the image is 1 square centimetre</source>
        <extracomment>What a screen reader says for the label &quot;The area of the image is 1 cm^2&quot;.</extracomment>
        <translation>Görüntünün alanı 1 santimetrekare</translation>
    </message>
    <message>
        <source>1 electron on the screen</source>
        <extracomment>The detection screen&apos;s tooltip and what a screen reader says of it.</extracomment>
        <translation>Perdede 1 elektron</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons on the screen</source>
        <extracomment>The detection screen&apos;s tooltip; %n is the number of electrons on it.</extracomment>
        <translation>
            <numerusform>Perdede %n elektron</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV tabloları (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG resimleri (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF belgeleri (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupDescription</name>
    <message>
        <source>right beam blocked</source>
        <extracomment>The right beam is stopped, so only the left one reaches the screen.</extracomment>
        <translation>sağ demet kapalı</translation>
    </message>
    <message>
        <source>left beam blocked</source>
        <extracomment>The left beam is stopped, so only the right one reaches the screen.</extracomment>
        <translation>sol demet kapalı</translation>
    </message>
    <message>
        <source>which-way marked</source>
        <extracomment>A which-way detector marks which side of the biprism each electron passed.</extracomment>
        <translation>yol işaretli</translation>
    </message>
    <message numerus="yes">
        <source>%n fringes</source>
        <extracomment>The number of fringe periods across the screen, set by the biprism voltage.</extracomment>
        <translation>
            <numerusform>%n saçak</numerusform>
        </translation>
    </message>
    <message>
        <source>coherence %1</source>
        <extracomment>The fringes&apos; modulation V set by the source&apos;s size: 1 fully coherent, 0 no fringes.</extracomment>
        <translation>eşevrelilik %1</translation>
    </message>
    <message>
        <source>random arrivals</source>
        <extracomment>The electrons arrive at random times (a Poisson process), not a fixed count a tick.</extracomment>
        <translation>rastgele varışlar</translation>
    </message>
    <message>
        <source>standard setup</source>
        <translation>standart düzenek</translation>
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
        <translation>&lt;h3&gt;Deneyler&lt;/h3&gt;&lt;p&gt;Perde menüsündeki &lt;b&gt;Deney düzeneği…&lt;/b&gt; küçük bir panel açar. Burada bir demeti kapatabilir, elektronların yollarını işaretleyebilir, biprizma gerilimini ya da kaynağın boyutunu değiştirebilir veya elektronların rastgele zamanlarda gelmesini sağlayabilirsiniz. Bir değişiklik bir sonraki elektrondan itibaren geçerlidir: perdede zaten bulunan noktalar Sil’e kadar kalır; böylece bir perdede art arda iki düzenek bulunabilir. Profil penceresi o zaman elektronlarının hangi düzeneklerden geldiğini belirtir; penceredeki &lt;b&gt;Referans olarak tut&lt;/b&gt; düğmesi histogramı şu anki hâliyle bir ana hat olarak saklar; bu ana hat, Sil’den ve düzenek değişikliklerinden sonra da kalır, böylece sonraki ölçüm onunla karşılaştırılabilir. &lt;b&gt;Standart düzenek&lt;/b&gt; her şeyi başa döndürür.&lt;/p&gt;&lt;h4&gt;Bir demet kapalı&lt;/h4&gt;&lt;p&gt;&lt;i&gt;Yalnız sol demet&lt;/i&gt; ya da &lt;i&gt;Yalnız sağ demet&lt;/i&gt; seçeneğini seçin ve başlatın. İki demetle gelenin yaklaşık yarısı kadar elektron ulaşır ve saçak oluşmaz: elektronlar perdeye düzgün biçimde dağılır. Engel, yakaladığı her elektronu, yani elektronların yarısını durdurur; geçenler yalnızca tek bir yoldan gelmiştir ve tek bir dalganın girişim yapabileceği bir eşi yoktur. (Program tek demeti perde boyunca düzgün kabul eder.) Karanlık bir saçağın yerinde iki demet birlikte ortalama elektron sayısının %1 katını, tek demet ise %2 katını getirir.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Sınıfa soru:&lt;/i&gt; Karanlık saçakların olduğu yerlerde ikinci yolu açmak daha çok elektron mu getirir, daha az mı?&lt;/p&gt;&lt;h4&gt;Hangi yol?&lt;/h4&gt;&lt;p&gt;&lt;i&gt;Her iki demet, hangi-yol dedektörüyle işaretli&lt;/i&gt; seçeneğini seçin. Bütün elektronlar ulaşır, iki demet açıkken olduğu kadar; ama saçaklar kaybolur. Artık her elektron geçtiği tarafın işaretini taşır, böylece iki yol birbirinden ayırt edilebilir; ayırt edilebilen yollar ise girişim yapmaz: iki demetin elektronları yalnızca toplanır.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Sınıfa soru:&lt;/i&gt; Elektronları hiçbir şey durdurmuyor, yine de saçaklar kayboluyor. Ne değişti?&lt;/p&gt;&lt;h4&gt;Biprizma gerilimi&lt;/h4&gt;&lt;p&gt;Bir gerilim seçin: gerilim ne kadar yüksekse saçaklar o kadar çok ve sık olur. Telin alanı her demeti gerilimle büyüyen bir açıyla saptırır; bu yüzden demetlerin çıkıyormuş gibi göründüğü iki sanal kaynak birbirinden uzaklaşır: aralarındaki d uzaklığı gerilimle orantılı olarak büyür. Saçak aralığı λ·L/d olduğundan (perdede merceklerle büyütülmüş olarak) gerilim arttıkça küçülür: standart gerilimde saçak sayısı %3, saçak aralığı %4 mm; iki kat gerilimde saçak sayısı %5, saçak aralığı %6 mm olur. Perde her zaman iki demetin üst üste bindiği bölgenin içinde kalır.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Sınıfa soru:&lt;/i&gt; Gerilimi iki katına çıkarırsak saçaklar birbirinden ne kadar uzak olur?&lt;/p&gt;&lt;h4&gt;Eşevrelilik: kaynağın boyutu&lt;/h4&gt;&lt;p&gt;Bir kaynak boyutu seçin. Noktasal bir kaynakta karanlık saçaklar siyahtır (görünürlük 1,0); kaynak büyüdükçe saçaklar solar, sonunda çok büyük bir kaynak onları tamamen siler (0). Kaynağın her noktası, komşularınınkine göre biraz kaymış kendi desenini oluşturur; bu desenler ne kadar yayılırsa bazılarının aydınlık saçakları ötekilerin karanlık saçaklarını o kadar doldurur. Profil penceresindeki görünürlük bunu ölçer. (Gerçek bir mikroskopta bu solma gerilimle de artar; burada ikisi birbirinden ayrılmıştır, böylece her seferinde yalnızca birini değiştirirsiniz.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Sınıfa soru:&lt;/i&gt; Saçakları yok edecek kadar büyük bir kaynakla daha çok elektron beklemek saçakları geri getirir mi?&lt;/p&gt;&lt;h4&gt;Rastgele varış zamanları&lt;/h4&gt;&lt;p&gt;Varış zamanları altında &lt;i&gt;rastgele&lt;/i&gt; seçeneğini seçin, düşük bir akı ayarlayın ve başlatın. Elektronlar artık düzenli bir ritimle gelmez: bazen ikisi art arda, bazen uzun bir duraklama. Her biri kaynaktan kendi başına, önceden hiçbir şeyin belirlemediği bir anda çıkar: bir Poisson süreci. Her biri perdede kendi anında belirir; bir saniyedeki sayı rastgeledir, ortalaması akıya eşittir. &lt;b&gt;1 elektron&lt;/b&gt; düğmesi yine tam olarak bir elektron gönderir.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Sınıfa soru:&lt;/i&gt; Elektronlar rastgele zamanlarda tek tek geliyorsa saçaklar nasıl yine de oluşabilir?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>&amp;Both beams (standard)</source>
        <extracomment>The biprism&apos;s two beams, left and right of its wire, both reaching the screen.</extracomment>
        <translation>&amp;Her iki demet (standart)</translation>
    </message>
    <message>
        <source>The two beams overlap on the screen and interfere</source>
        <translation>İki demet perdede üst üste biner ve girişim yapar</translation>
    </message>
    <message>
        <source>&amp;Left beam only (right beam blocked)</source>
        <extracomment>A blocker stops the beam right of the wire; the left one alone reaches the screen.</extracomment>
        <translation>Yalnız so&amp;l demet (sağ demet kapalı)</translation>
    </message>
    <message>
        <source>A blocker stops the right beam: half the electrons</source>
        <translation>Bir engel sağ demeti durdurur: elektronların yarısı</translation>
    </message>
    <message>
        <source>&amp;Right beam only (left beam blocked)</source>
        <extracomment>A blocker stops the beam left of the wire; the right one alone reaches the screen.</extracomment>
        <translation>Yalnız &amp;sağ demet (sol demet kapalı)</translation>
    </message>
    <message>
        <source>A blocker stops the left beam: half the electrons</source>
        <translation>Bir engel sol demeti durdurur: elektronların yarısı</translation>
    </message>
    <message>
        <source>Both beams, &amp;marked by a which-way detector</source>
        <extracomment>Both beams reach the screen, but a which-way detector marks which side of the wire each electron passed, so the beams no longer interfere.</extracomment>
        <translation>Her iki demet, hangi-yol &amp;dedektörüyle işaretli</translation>
    </message>
    <message>
        <source>Each electron is marked with the side it passed: all of them arrive, no interference</source>
        <translation>Her elektron geçtiği tarafın işaretini taşır: hepsi ulaşır, girişim olmaz</translation>
    </message>
    <message>
        <source>point source</source>
        <extracomment>The electron source&apos;s size, which sets how far the fringes are washed out.</extracomment>
        <translation>noktasal kaynak</translation>
    </message>
    <message>
        <source>small source</source>
        <translation>küçük kaynak</translation>
    </message>
    <message>
        <source>medium source</source>
        <translation>orta boy kaynak</translation>
    </message>
    <message>
        <source>large source</source>
        <translation>büyük kaynak</translation>
    </message>
    <message>
        <source>very large source</source>
        <translation>çok büyük kaynak</translation>
    </message>
    <message numerus="yes">
        <source>×%1 — %n fringes, %2 mm apart</source>
        <extracomment>The biprism voltage relative to the standard one, the number of fringe periods across the screen it gives, and their spacing on the screen.</extracomment>
        <translation>
            <numerusform>×%1 — %n saçak, saçak aralığı %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source> (standard)</source>
        <extracomment>Marks the choice of the standard experiment.</extracomment>
        <translation> (standart)</translation>
    </message>
    <message>
        <source>%1 — visibility %2</source>
        <extracomment>A source size and the fringes&apos; visibility V it gives (1 for a point source, 0 for no fringes at all).</extracomment>
        <translation>%1 — görünürlük %2</translation>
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
        <translation>Oluşum serisi</translation>
    </message>
    <message>
        <source>A picture of the screen at each of these &amp;electron counts:</source>
        <translation>Perdenin resmi şu &amp;elektron sayılarının her birinde çekilir:</translation>
    </message>
    <message>
        <source>Electron counts</source>
        <translation>Elektron sayıları</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the build-up series.</extracomment>
        <translation>&amp;Başlat</translation>
    </message>
    <message>
        <source>The screen shows %1. A build-up series starts on a blank screen: clear it now?</source>
        <translation>Perdede şu anda %1 var. Oluşum serisi boş bir perdeyle başlar: perde şimdi silinsin mi?</translation>
    </message>
    <message>
        <source>Clear and &amp;start</source>
        <translation>Sil ve &amp;başlat</translation>
    </message>
    <message>
        <source>Rising from left to right, from %1 to %2, separated by commas, each written without thousands separators (3000, not 3,000). Start clears the screen as Clear does and runs at the current flux; the run stops at the last count.</source>
        <extracomment>%1 and %2 are the smallest and largest counts. Name the Clear button by its caption. A thousands separator (a comma, a point or a space) splits a count in two, so the example shows the separator your language writes.</extracomment>
        <translation>Soldan sağa artan, virgülle ayrılmış ve binlik ayırıcısız yazılmış sayılar (3000, 3.000 değil); en küçüğü %1, en büyüğü %2. Başlat, perdeyi Sil düğmesi gibi temizler ve elektronları geçerli akıyla gönderir; akış son sayıda durur.</translation>
    </message>
</context>
<context>
    <name>TBuildUpView</name>
    <message>
        <source>Build-up series</source>
        <translation>Oluşum serisi</translation>
    </message>
    <message>
        <source>Pictures of the screen at %1 electrons</source>
        <extracomment>What a screen reader says of the pictures; %1 lists the counts, &quot;10, 100, 3000&quot;.</extracomment>
        <translation>Perdenin şu elektron sayılarındaki resimleri: %1</translation>
    </message>
</context>
<context>
    <name>TBuildUpWindow</name>
    <message>
        <source>Velmora — build-up series</source>
        <translation>Velmora — oluşum serisi</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Saves the pictures side by side as one PNG.</extracomment>
        <translation>&amp;Kaydet…</translation>
    </message>
    <message>
        <source>Save for &amp;printing…</source>
        <extracomment>Saves them inverted (black dots on white), each with its readouts.</extracomment>
        <translation>&amp;Yazdırmak için kaydet…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Detection screen</source>
        <extracomment>The black area where the electrons arrive, as a screen reader names it.</extracomment>
        <translation>Algılama perdesi</translation>
    </message>
    <message>
        <source>The area of the image is 1 cm^2</source>
        <extracomment>The label above the detection screen, at its left; it must end before the time label.</extracomment>
        <translation>Görüntünün alanı 1 cm²</translation>
    </message>
    <message>
        <source>Electron flux</source>
        <extracomment>The arrow button that raises and lowers the flux, as a screen reader names it.</extracomment>
        <translation>Elektron akısı</translation>
    </message>
    <message>
        <source>Add 1 el.</source>
        <extracomment>A button 107 pixels wide: sends one electron. Shorten as &quot;el.&quot; does.</extracomment>
        <translation>1 elektron</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).</extracomment>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A button 75 pixels wide: starts the stream of electrons.</extracomment>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A button 75 pixels wide: stops the stream of electrons.</extracomment>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide: blanks the detection screen and sets the time to zero.</extracomment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Add one electron</source>
        <translation>Bir elektron ekle</translation>
    </message>
    <message>
        <source>Sends a single electron to the screen</source>
        <translation>Perdeye tek bir elektron gönderir</translation>
    </message>
    <message>
        <source>Step one second</source>
        <translation>Bir saniye ilerle</translation>
    </message>
    <message>
        <source>Adds one simulated second of electrons at once</source>
        <translation>Simülasyondaki bir saniyenin elektronlarını tek seferde ekler</translation>
    </message>
    <message>
        <source>Starts the stream of electrons</source>
        <translation>Elektron akışını başlatır</translation>
    </message>
    <message>
        <source>Stops the stream of electrons</source>
        <translation>Elektron akışını durdurur</translation>
    </message>
    <message>
        <source>Blanks the screen and sets the time to zero</source>
        <translation>Perdeyi siler ve süreyi sıfırlar</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Yeterli zamanlayıcı yok</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <extracomment>The screen menu&apos;s submenu that lists the languages.</extracomment>
        <translation>D&amp;il</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <extracomment>The first item of the Language submenu: the language of the computer&apos;s own settings.</extracomment>
        <translation>&amp;Sistem dili</translation>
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
        <translation>Şiddet profili</translation>
    </message>
    <message>
        <source>X on the detection screen (mm)</source>
        <extracomment>The horizontal axis&apos;s title: the position across the detection screen in millimetres.</extracomment>
        <translation>Algılama perdesinde X (mm)</translation>
    </message>
    <message>
        <source>electrons per mm</source>
        <extracomment>The vertical axis&apos;s title: the bars&apos; heights, electrons per millimetre of the screen.</extracomment>
        <translation>mm başına elektron</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>The legend&apos;s name for the bars: the electrons counted (detector hits).</extracomment>
        <translation>isabetler</translation>
    </message>
</context>
<context>
    <name>TProfileWindow</name>
    <message>
        <source>Velmora — intensity profile</source>
        <extracomment>The profile window&apos;s title.</extracomment>
        <translation>Velmora — şiddet profili</translation>
    </message>
    <message>
        <source>theory: each setup&apos;s pattern for its electrons, added</source>
        <extracomment>The legend of the expected curve of a screen whose electrons came from several setups: each setup&apos;s own pattern for the electrons it gave, added up.</extracomment>
        <translation>teori: düzeneklerin kendi elektronları için desenlerinin toplamı</translation>
    </message>
    <message>
        <source>theory N/W: no fringes</source>
        <extracomment>The legend of the expected curve where the electrons spread evenly, without fringes.</extracomment>
        <translation>teori N/W: saçak yok</translation>
    </message>
    <message>
        <source>theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</source>
        <extracomment>The legend&apos;s name for the curve: N electrons on a screen W wide, x across it, the bright zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes. Translate &quot;theory&quot; only.</extracomment>
        <translation>teori (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</translation>
    </message>
    <message>
        <source>no fringes (%1; none expected)</source>
        <extracomment>Said where the setup (a blocked beam, a which-way marker, a very large source) makes no fringes at all, so more electrons will not bring them. %1 is the electron count, &quot;5000 electrons&quot;.</extracomment>
        <translation>saçak yok (%1; saçak beklenmiyor)</translation>
    </message>
    <message>
        <source>N = %1 electrons, W = %2 mm</source>
        <comment>several setups</comment>
        <extracomment>Under the legend: N is the sum of the electrons each setup gave, as &quot;498 + 502&quot;; %2 the screen&apos;s width W in mm.</extracomment>
        <translation>N = %1 elektron, W = %2 mm</translation>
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
        </translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>Grafiği k&amp;opyala</translation>
    </message>
    <message>
        <source>Copies the plot to the clipboard as a picture</source>
        <translation>Grafiği resim olarak panoya kopyalar</translation>
    </message>
    <message>
        <source>&amp;Save plot…</source>
        <translation>Grafiği &amp;kaydet…</translation>
    </message>
    <message>
        <source>Saves the plot as a PNG picture</source>
        <translation>Grafiği PNG resmi olarak kaydeder</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>&amp;Verileri kaydet…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts and the theory as a CSV table for a spreadsheet</source>
        <translation>Aralıklardaki sayıları ve teoriyi, hesap tablosunda açılacak bir CSV tablosu olarak kaydeder</translation>
    </message>
    <message>
        <source>Remove &amp;reference</source>
        <extracomment>The reference is a histogram kept as an outline, to compare a later run against.</extracomment>
        <translation>&amp;Referansı kaldır</translation>
    </message>
    <message>
        <source>Keep as &amp;reference</source>
        <translation>&amp;Referans olarak tut</translation>
    </message>
    <message>
        <source>Removes the outline of the kept histogram</source>
        <translation>Saklanan histogramın ana hatlarını kaldırır</translation>
    </message>
    <message>
        <source>Keeps the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against</source>
        <translation>Histogramı şu anki hâliyle ana hat olarak saklar; Sil’den ve düzenek değişikliklerinden sonra da kalır, böylece sonraki ölçüm onunla karşılaştırılabilir</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run.</extracomment>
        <translation>referans: %1</translation>
    </message>
    <message>
        <source>no fringes (none expected)</source>
        <extracomment>The profile&apos;s headline, after the electron count, where the setup makes no fringes at all (a blocked beam, a which-way marker, a very large source).</extracomment>
        <translation>saçak yok (saçak beklenmiyor)</translation>
    </message>
    <message>
        <source>no fringes detectable yet</source>
        <extracomment>The profile&apos;s headline, after the electron count, while the hits cannot yet be told from a screen without fringes.</extracomment>
        <translation>henüz saçak algılanamıyor</translation>
    </message>
    <message>
        <source>period %1 mm</source>
        <extracomment>The fringe period measured from the hits, with its standard error: &quot;3.45 ± 0.02&quot;; mm is millimetres. The distance from one bright fringe to the next on the screen.</extracomment>
        <translation>saçak periyodu %1 mm</translation>
    </message>
    <message>
        <source>Save data for s&amp;tudents…</source>
        <extracomment>On the plot&apos;s menu: the saved table without the answers, for a worksheet.</extracomment>
        <translation>Ö&amp;ğrenciler için verileri kaydet…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts alone, without the measured visibility and period, the theory or the setup, for a worksheet</source>
        <translation>Çalışma kâğıdı için yalnızca aralıklardaki sayıları kaydeder; ölçülen görünürlük ve periyot, teori ve düzenek olmadan</translation>
    </message>
    <message>
        <source>reference: %1, scaled to %2</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run, drawn for the electrons on the screen now: &quot;reference: 20000 electrons, scaled to 20 electrons&quot;.</extracomment>
        <translation>referans: %1, %2 ölçeğinde</translation>
    </message>
    <message>
        <source>Re&amp;veal the answers</source>
        <extracomment>A button of the profile while &quot;Predict first&quot; hides the theory and the measured numbers: shows them again, in every window.</extracomment>
        <translation>&amp;Cevapları göster</translation>
    </message>
</context>
<context>
    <name>TProjectorView</name>
    <message>
        <source>● Running</source>
        <extracomment>The projector view&apos;s running state, in large letters at the top right; keep the sign.</extracomment>
        <translation>● Çalışıyor</translation>
    </message>
    <message>
        <source>■ Stopped</source>
        <translation>■ Durduruldu</translation>
    </message>
    <message>
        <source>Velmora — projector view</source>
        <extracomment>The projector view&apos;s title, which the task bar shows.</extracomment>
        <translation>Velmora — projeksiyon görünümü</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Projeksiyon görünümü</translation>
    </message>
</context>
<context>
    <name>TSetupPanel</name>
    <message>
        <source>Velmora — experiment setup</source>
        <translation>Velmora — deney düzeneği</translation>
    </message>
    <message>
        <source>Beams</source>
        <extracomment>Which of the biprism&apos;s two beams reach the detection screen.</extracomment>
        <translation>Demetler</translation>
    </message>
    <message>
        <source>Biprism voltage</source>
        <extracomment>The voltage on the biprism&apos;s wire; a higher one bends the beams more.</extracomment>
        <translation>Biprizma gerilimi</translation>
    </message>
    <message>
        <source>A higher voltage gives more fringes, closer together</source>
        <translation>Daha yüksek gerilim daha çok ve daha sık saçak verir</translation>
    </message>
    <message>
        <source>Biprism &amp;voltage:</source>
        <extracomment>The form&apos;s label before the voltage&apos;s choices.</extracomment>
        <translation>Biprizma &amp;gerilimi:</translation>
    </message>
    <message>
        <source>Coherence, by the source&apos;s size</source>
        <extracomment>How coherent the electrons are, set by the source&apos;s size.</extracomment>
        <translation>Kaynağın boyutuna göre eşevrelilik</translation>
    </message>
    <message>
        <source>A larger source washes the fringes out</source>
        <translation>Daha büyük bir kaynak saçakları soldurur</translation>
    </message>
    <message>
        <source>&amp;Coherence:</source>
        <translation>&amp;Eşevrelilik:</translation>
    </message>
    <message>
        <source>regular: the flux&apos;s count every tick (standard)</source>
        <extracomment>Arrivals at a steady beat: each timer tick brings the count the flux gives.</extracomment>
        <translation>düzenli: her zaman adımında akının verdiği sayı (standart)</translation>
    </message>
    <message>
        <source>random: a Poisson process at the flux</source>
        <extracomment>Arrivals at random times, a Poisson process at the set flux.</extracomment>
        <translation>rastgele: ayarlı akıyla bir Poisson süreci</translation>
    </message>
    <message>
        <source>Arrival times</source>
        <extracomment>When the electrons arrive at the screen: at a steady beat or at random.</extracomment>
        <translation>Varış zamanları</translation>
    </message>
    <message>
        <source>Random times show the electrons&apos; arrivals as chance</source>
        <translation>Rastgele zamanlar, elektronların varışının rastlantıya bağlı olduğunu gösterir</translation>
    </message>
    <message>
        <source>&amp;Arrival times:</source>
        <translation>&amp;Varış zamanları:</translation>
    </message>
    <message>
        <source>&amp;Standard setup</source>
        <extracomment>Puts every choice back to the standard experiment.</extracomment>
        <translation>S&amp;tandart düzenek</translation>
    </message>
    <message>
        <source>Both beams, the standard voltage and source, regular arrivals</source>
        <translation>Her iki demet, standart gerilim ve kaynak, düzenli varışlar</translation>
    </message>
</context>
<context>
    <name>TVolumeMenu</name>
    <message>
        <source>Sou&amp;nd (no audio device)</source>
        <extracomment>Menu item, checked while each electron is heard as a click.</extracomment>
        <translation>S&amp;es (ses aygıtı yok)</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>S&amp;es</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <extracomment>The screen menu&apos;s submenu with the loudness of the clicks.</extracomment>
        <translation>Ses dü&amp;zeyi</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <extracomment>Items of the Volume submenu, from the softest to the loudest.</extracomment>
        <translation>&amp;Kısık</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Orta</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Yüksek</translation>
    </message>
</context>
<context>
    <name>TeacherActions</name>
    <message>
        <source>&amp;Copy picture</source>
        <extracomment>Menu item: copies the picture of the detection screen to the clipboard.</extracomment>
        <translation>Resmi k&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>Resmi &amp;kaydet…</translation>
    </message>
    <message>
        <source>Save picture for &amp;printing…</source>
        <extracomment>Menu item: saves the picture inverted (black dots on white) with a caption.</extracomment>
        <translation>Resmi &amp;yazdırmak için kaydet…</translation>
    </message>
    <message>
        <source>&amp;Experiment setup…</source>
        <extracomment>Menu item: opens the panel that chooses the beams, the biprism voltage, the source&apos;s coherence and the arrival times.</extracomment>
        <translation>&amp;Deney düzeneği…</translation>
    </message>
    <message>
        <source>&amp;Intensity profile</source>
        <extracomment>Menu item: opens the window with the histogram of the hits across the screen.</extracomment>
        <translation>Şiddet &amp;profili</translation>
    </message>
    <message>
        <source>&amp;Build-up series…</source>
        <extracomment>Menu item: pictures of one screen at growing electron counts.</extracomment>
        <translation>Oluşum &amp;serisi…</translation>
    </message>
    <message>
        <source>Projector &amp;view</source>
        <extracomment>Menu item: the detection screen full screen, for a projector.</extracomment>
        <translation>Projeksiyon &amp;görünümü</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Y&amp;ardım</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Velmora &amp;hakkında</translation>
    </message>
    <message>
        <source>Picture &amp;type</source>
        <extracomment>Submenu, and the build-up series dialog&apos;s choice: whether the pictures show the dots as the screen does, or the exposure, each pixel as bright as the electrons that hit it.</extracomment>
        <translation>Resim &amp;türü</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <extracomment>A picture&apos;s look: a white dot for each electron, as the screen shows them.</extracomment>
        <translation>&amp;Noktalar</translation>
    </message>
    <message>
        <source>E&amp;xposure</source>
        <extracomment>A picture&apos;s look: each pixel as bright as the electrons that hit it, as on a film.</extracomment>
        <translation>&amp;Pozlama</translation>
    </message>
    <message>
        <source>Predict &amp;first</source>
        <extracomment>Menu item, a switch: hides the theory curve, the measured numbers and the teacher&apos;s notes so that the students predict the pattern before they see the answers.</extracomment>
        <translation>Önce tah&amp;min et</translation>
    </message>
    <message>
        <source>Reveal the ans&amp;wers</source>
        <extracomment>Menu item: shows again everything &quot;Predict first&quot; hides, in every window.</extracomment>
        <translation>&amp;Cevapları göster</translation>
    </message>
</context>
<context>
    <name>TeacherNotes</name>
    <message>
        <source>&lt;h3&gt;Notes for the teacher&lt;/h3&gt;&lt;p&gt;The answers to the questions &lt;i&gt;For the class&lt;/i&gt; on the Help page, with the numbers behind them. The Help page itself gives no answers, so it can be shown or handed out to the students as it is.&lt;/p&gt;&lt;h4&gt;The numbers of the standard experiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe periods across its %12 mm.&lt;/li&gt;&lt;li&gt;Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average number of electrons; one beam alone gives %16 times the average everywhere.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Fewer. With one beam a dark stripe gets %16 times the average, with both beams only %15 times, while a bright stripe gets %14 times. Opening the second path takes electrons away from the dark stripes and brings them to the bright ones; over the whole screen twice as many arrive. It is the two waves that add, not the two beams&apos; counts: the chance of a hit follows the square of their sum.&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;The paths can now be told apart. Nothing stops or slows the electrons, but each one carries a record of the side it passed, and paths that can be told apart do not interfere, whether or not anyone reads the record. The two beams&apos; counts then simply add: %16 + %16 times the average everywhere, all the electrons and no fringes.&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing is %21 mm, %22 periods.&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;No. The source sets the visibility, not the number of electrons: every electron lands by the same washed-out pattern. More electrons only measure the visibility more precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it ten times smaller. Where the source washes the fringes out altogether, the profile says that none are expected.&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Where an electron lands depends only on its own wave, not on when it comes or on the others: there is only one in the apparatus at a time, so each interferes only with itself. Regular or random, the same pattern builds up. At random times the number in one second follows a Poisson distribution, on average the flux and spread by about its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between electrons last 1 s on average.&lt;/p&gt;</source>
        <extracomment>The help&apos;s page for the teacher, in HTML: the answers to the questions &quot;For the class&quot; of the help&apos;s sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the screen in mm, %11 the number of fringes, %12 the screen&apos;s width in mm, %13 the visibility, %14 and %15 a bright and a dark stripe&apos;s share of the average, %16 one beam&apos;s share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage, %21 and %22 the spacing and fringes at half the voltage.</extracomment>
        <translation>&lt;h3&gt;Öğretmen notları&lt;/h3&gt;&lt;p&gt;Yardım sayfasındaki &lt;i&gt;Sınıfa soru&lt;/i&gt; sorularının yanıtları, arkalarındaki sayılarla birlikte. Yardım sayfasının kendisi yanıt vermez; bu yüzden öğrencilere olduğu gibi gösterilebilir ya da dağıtılabilir.&lt;/p&gt;&lt;h4&gt;Standart deneyin sayıları&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;%1 keV’luk elektronlar: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Kaynak–biprizma %4 mm, her demet %5 µrad saptırılır, sanal kaynaklar arası d = %6 µm, L = %7 mm; λ·L/d = %8 µm, %9 kat büyütülür: perdede %10 mm, perdenin %12 mm’lik genişliğinde %11 saçak periyodu.&lt;/li&gt;&lt;li&gt;Görünürlük %13: aydınlık bir saçağa ortalama elektron sayısının %14 katı, karanlık bir saçağa %15 katı düşer; tek bir demet her yere ortalamanın %16 katını verir.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Bir demet kapalı&lt;/h4&gt;&lt;p&gt;Daha az. Tek demetle karanlık bir saçağa ortalamanın %16 katı düşer, iki demetle yalnızca %15 katı; aydınlık bir saçağa ise %14 katı. İkinci yolu açmak karanlık saçaklardan elektron alır ve aydınlık saçaklara götürür; perdenin tamamına iki kat elektron ulaşır. Toplanan, iki demetin sayıları değil, iki dalgadır: isabet olasılığı toplamlarının karesini izler.&lt;/p&gt;&lt;h4&gt;Hangi yol?&lt;/h4&gt;&lt;p&gt;Yollar artık ayırt edilebilir. Hiçbir şey elektronları durdurmaz ya da yavaşlatmaz, ama her biri geçtiği tarafın bir kaydını taşır ve ayırt edilebilen yollar girişim yapmaz; bu kaydı birinin okuyup okumaması fark etmez. İki demetin sayıları o zaman yalnızca toplanır: her yerde ortalamanın %16 + %16 katı, bütün elektronlar ve hiç saçak yok.&lt;/p&gt;&lt;h4&gt;Biprizma gerilimi&lt;/h4&gt;&lt;p&gt;Yarı yarıya yakın. İki kat gerilimde her demet %17 µrad saptırılır, sanal kaynaklar %18 µm aralıklı olur ve λ·L/d aralığı yarıya iner: perdede %10 mm yerine %19 mm, %11 yerine %20 periyot. Yarı gerilimde aralık %21 mm, %22 periyottur.&lt;/p&gt;&lt;h4&gt;Eşevrelilik: kaynağın boyutu&lt;/h4&gt;&lt;p&gt;Hayır. Görünürlüğü elektron sayısı değil kaynak belirler: her elektron aynı solgun desene göre düşer. Daha çok elektron yalnızca görünürlüğü daha kesin ölçer; hatası 1/√N gibi azalır, yani yüz kat daha çok elektron onu on kat küçültür. Kaynak saçakları tamamen sildiğinde profil hiç saçak beklenmediğini bildirir.&lt;/p&gt;&lt;h4&gt;Rastgele varış zamanları&lt;/h4&gt;&lt;p&gt;Bir elektronun nereye düşeceği yalnızca kendi dalgasına bağlıdır; ne zaman geldiğine ya da ötekilere bağlı değildir: aygıtta her an yalnızca bir elektron vardır, yani her biri yalnızca kendisiyle girişim yapar. Zamanlar düzenli de olsa rastgele de olsa aynı desen oluşur. Rastgele zamanlarda bir saniyedeki elektron sayısı Poisson dağılımına uyar: ortalaması akıya eşittir, saçılımı yaklaşık onun kareköküdür (akı 100 iken yaklaşık 100 ± 10); akı 1 iken elektronlar arasındaki duraklamalar ortalama 1 s sürer.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>the pages could not be made</source>
        <translation>sayfalar oluşturulamadı</translation>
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
        <translation>PDF %1 olarak kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <extracomment>An error box&apos;s text: %1 is the reason printing failed.</extracomment>
        <translation>Yazdırılamadı: %1</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <extracomment>Menu item and button: a submenu of paper sizes follows.</extracomment>
        <translation>PD&amp;F olarak kaydet</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <extracomment>Menu item and button: prints through the system&apos;s print dialog.</extracomment>
        <translation>Yazdı&amp;r…</translation>
    </message>
</context>
</TS>
