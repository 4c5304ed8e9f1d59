<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Electron biprism simulation: interference fringes from single electron hits.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Velmora developers&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;the GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (built with Qt %4)&lt;/p&gt;</source>
        <extracomment>The About box&apos;s text, in HTML. %1 is the program&apos;s name, %2 its version, %3 and %4 Qt&apos;s versions. The licence&apos;s name and the link stay as they are.</extracomment>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Προσομοίωση του διπρίσματος ηλεκτρονίων: κροσσοί συμβολής από μεμονωμένες προσκρούσεις ηλεκτρονίων.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Οι προγραμματιστές του Velmora&lt;/p&gt;&lt;p&gt;Άδεια: GPL-3.0-or-later. Το %1 είναι ελεύθερο λογισμικό: μπορείτε να το αναδιανείμετε ή/και να το τροποποιήσετε σύμφωνα με τους όρους της GNU General Public License, όπως τη δημοσίευσε το Free Software Foundation, είτε της έκδοσης 3 της άδειας είτε (κατ’ επιλογή σας) οποιασδήποτε νεότερης έκδοσης. Διατίθεται ΧΩΡΙΣ ΑΠΟΛΥΤΩΣ ΚΑΜΙΑ ΕΓΓΥΗΣΗ. Δείτε &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;τη GNU General Public License&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt %3 (μεταγλωττίστηκε με Qt %4)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Σχετικά με το %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Flux up</source>
        <extracomment>The upper and lower halves of the flux&apos;s arrow button, as a screen reader names them.</extracomment>
        <translation>Αύξηση ροής</translation>
    </message>
    <message>
        <source>Flux down</source>
        <translation>Μείωση ροής</translation>
    </message>
    <message>
        <source>Raises the electron flux one step</source>
        <translation>Αυξάνει τη ροή ηλεκτρονίων κατά ένα βήμα</translation>
    </message>
    <message>
        <source>Lowers the electron flux one step</source>
        <translation>Μειώνει τη ροή ηλεκτρονίων κατά ένα βήμα</translation>
    </message>
    <message>
        <source>Pattern</source>
        <extracomment>What a screen reader calls the description of the dots&apos; pattern on the detection screen.</extracomment>
        <translation>Εικόνα</translation>
    </message>
</context>
<context>
    <name>BuildUpSeries</name>
    <message>
        <source>Enter the electron counts, for example 10, 100, 3000.</source>
        <translation>Εισαγάγετε τους αριθμούς ηλεκτρονίων, για παράδειγμα 10, 100, 3000.</translation>
    </message>
    <message>
        <source>A series has at most %1 counts; these are %2.</source>
        <translation>Μια σειρά έχει το πολύ %1 αριθμούς· εδώ είναι %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number of electrons.</source>
        <translation>Το «%1» δεν είναι ακέραιος αριθμός ηλεκτρονίων.</translation>
    </message>
    <message>
        <source>Each count must be from %1 to %2; %3 is not.</source>
        <translation>Κάθε αριθμός πρέπει να είναι από %1 έως %2· το %3 δεν είναι.</translation>
    </message>
    <message>
        <source>The counts must rise from left to right, but %1 follows %2.</source>
        <translation>Οι αριθμοί πρέπει να αυξάνονται από αριστερά προς τα δεξιά, αλλά μετά το %2 ακολουθεί το %1.</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>The caption under each picture of a series: N, the number of electrons on it, is %1.</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>Save build-up series</source>
        <translation>Αποθήκευση σειράς στιγμιοτύπων</translation>
    </message>
    <message>
        <source>Save build-up series for printing</source>
        <translation>Αποθήκευση σειράς στιγμιοτύπων για εκτύπωση</translation>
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
        <translation>Στιγμιότυπο %1 από %2, %3 από %4 ηλεκτρόνια, απομένουν περίπου %5</translation>
    </message>
</context>
<context>
    <name>HandlerErrors</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no message of its own.</extracomment>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <extracomment>The help window&apos;s title.</extracomment>
        <translation>Βοήθεια του Velmora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What you see&lt;/h3&gt;&lt;p&gt;The black area is the detection screen of the experiment. It stands for 1 cm² of a real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is one electron that hit the screen.&lt;/p&gt;&lt;h3&gt;The biprism&lt;/h3&gt;&lt;p&gt;The biprism is a thin positively charged wire between two earthed plates. The electron&apos;s wave passes on both sides of the wire, and the wire&apos;s field bends the two parts towards each other, so that they overlap on the screen.&lt;/p&gt;&lt;h3&gt;The pattern&lt;/h3&gt;&lt;p&gt;Each electron goes through the biprism as a wave along two paths at once. Behind it the two waves overlap: where they add up, electrons arrive often; where they cancel, rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) across the screen, one every %4 mm. Counting the half stripes at the two edges, there are %5 bright stripes and %3 dark ones.&lt;/p&gt;&lt;p&gt;The fringes&apos; visibility is %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. A bright stripe gets %8 times, a dark stripe %9 times the average number of electrons, so bright stripes are %10 times as bright as dark ones. The dark stripes are not black because the source of the electrons is not a point: waves from different points of it make patterns that are a little shifted, and together they wash the dark stripes partly out (partial coherence). So the source&apos;s coherence sets the visibility: the smaller the source, the closer the visibility comes to 1.&lt;/p&gt;&lt;p&gt;Where a single electron lands is random: one dot tells you nothing about the pattern. Only many random hits, each more likely where the wave is strong, build up the fringes. With ten electrons you see no pattern, with a few thousand the stripes are clear.&lt;/p&gt;&lt;p&gt;There is never more than one electron in the apparatus at a time. Even at %11 electrons per second they are on average %12 µs apart, and each one spends only a few nanoseconds on its way through the microscope. So each dot is one electron on its own, arriving at one place at random, and yet the pattern builds up.&lt;/p&gt;</source>
        <extracomment>The help&apos;s first sections, in HTML. %1 … %12 are numbers the program fills in.</extracomment>
        <translation>&lt;h3&gt;Τι βλέπετε&lt;/h3&gt;&lt;p&gt;Η μαύρη περιοχή είναι η οθόνη ανίχνευσης του πειράματος. Αντιστοιχεί σε 1 cm² μιας πραγματικής οθόνης πίσω από ένα δίπρισμα ηλεκτρονίων: πλάτος %1 mm και ύψος %2 mm. Κάθε λευκή κουκκίδα είναι ένα ηλεκτρόνιο που χτύπησε την οθόνη.&lt;/p&gt;&lt;h3&gt;Το δίπρισμα&lt;/h3&gt;&lt;p&gt;Το δίπρισμα είναι ένα λεπτό θετικά φορτισμένο σύρμα ανάμεσα σε δύο γειωμένες πλάκες. Το κύμα του ηλεκτρονίου περνά και από τις δύο πλευρές του σύρματος, και το ηλεκτρικό πεδίο του σύρματος εκτρέπει τα δύο μέρη του το ένα προς το άλλο, ώστε να επικαλύπτονται πάνω στην οθόνη.&lt;/p&gt;&lt;h3&gt;Η εικόνα συμβολής&lt;/h3&gt;&lt;p&gt;Κάθε ηλεκτρόνιο περνά από το δίπρισμα ως κύμα, ακολουθώντας ταυτόχρονα δύο διαδρομές. Πίσω από αυτό τα δύο κύματα επικαλύπτονται: όπου ενισχύονται, τα ηλεκτρόνια φτάνουν συχνά· όπου αλληλοαναιρούνται, σπάνια. Αυτή η συμβολή δύο δεσμών δημιουργεί %3 περιόδους φωτεινών και σκοτεινών κροσσών κατά πλάτος της οθόνης, μία κάθε %4 mm. Αν μετρήσουμε και τους μισούς κροσσούς στις δύο άκρες, υπάρχουν %5 φωτεινοί και %3 σκοτεινοί κροσσοί.&lt;/p&gt;&lt;p&gt;Η ορατότητα των κροσσών είναι %6 (%7 %): (I&lt;sub&gt;max&lt;/sub&gt; − I&lt;sub&gt;min&lt;/sub&gt;) / (I&lt;sub&gt;max&lt;/sub&gt; + I&lt;sub&gt;min&lt;/sub&gt;) = %6. Ένας φωτεινός κροσσός δέχεται %8 φορές και ένας σκοτεινός %9 φορές τον μέσο αριθμό ηλεκτρονίων, άρα οι φωτεινοί κροσσοί είναι %10 φορές φωτεινότεροι από τους σκοτεινούς. Οι σκοτεινοί κροσσοί δεν είναι μαύροι, επειδή η πηγή των ηλεκτρονίων δεν είναι σημειακή: κύματα από διαφορετικά σημεία της δίνουν εικόνες λίγο μετατοπισμένες μεταξύ τους, που όλες μαζί γεμίζουν εν μέρει τους σκοτεινούς κροσσούς (μερική συμφωνία). Η συμφωνία της πηγής καθορίζει λοιπόν την ορατότητα: όσο μικρότερη η πηγή, τόσο πιο κοντά στο 1 είναι η ορατότητα.&lt;/p&gt;&lt;p&gt;Το πού θα πέσει ένα μεμονωμένο ηλεκτρόνιο είναι τυχαίο: μία κουκκίδα δεν λέει τίποτα για την εικόνα συμβολής. Μόνο πολλές τυχαίες προσκρούσεις, καθεμία πιθανότερη εκεί όπου το κύμα είναι ισχυρό, σχηματίζουν τους κροσσούς. Με δέκα ηλεκτρόνια δεν φαίνεται καμία εικόνα, με μερικές χιλιάδες οι κροσσοί είναι καθαροί.&lt;/p&gt;&lt;p&gt;Μέσα στη συσκευή δεν υπάρχει ποτέ περισσότερο από ένα ηλεκτρόνιο τη φορά. Ακόμη και με %11 ηλεκτρόνια ανά δευτερόλεπτο απέχουν κατά μέσο όρο %12 µs μεταξύ τους, και καθένα χρειάζεται μόνο λίγα νανοδευτερόλεπτα για να διασχίσει το μικροσκόπιο. Άρα κάθε κουκκίδα είναι ένα ηλεκτρόνιο μόνο του, που φτάνει τυχαία σε ένα σημείο, και παρ’ όλα αυτά η εικόνα συμβολής σχηματίζεται.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The electrons&apos; wavelength&lt;/h3&gt;&lt;p&gt;The program stands for electrons accelerated through %1 kV, as in the classic experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p follows from relativity: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, with m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) would give %4 pm.)&lt;/p&gt;&lt;p&gt;The source lies %5 mm in front of the biprism, whose field deflects each beam by %6 µrad towards the other. So the beams seem to come from two virtual sources d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and the microscope&apos;s lenses magnify them %11 times onto the screen: %10 µm · %11 = %12 mm, the spacing of the %13 fringes you see.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the wavelength, in HTML. %1 is the energy in keV (the voltage in kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without relativity, %5 the source&apos;s distance to the biprism in mm, %6 the deflection in µrad, %7 the virtual sources&apos; separation d in µm, %8 the distance from the biprism to the plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm, %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes. &quot;de Broglie&quot; is the physicist&apos;s name.</extracomment>
        <translation>&lt;h3&gt;Το μήκος κύματος των ηλεκτρονίων&lt;/h3&gt;&lt;p&gt;Το πρόγραμμα αναπαριστά ηλεκτρόνια επιταχυμένα από τάση %1 kV, όπως στα κλασικά πειράματα: το καθένα έχει κινητική ενέργεια E = %1 keV. Σε αυτή την ταχύτητα η ορμή τους p προκύπτει από τη σχετικότητα: p·c = √(E² + 2·E·m&lt;sub&gt;e&lt;/sub&gt;c²) = %2 keV, με m&lt;sub&gt;e&lt;/sub&gt;c² = 511 keV. Το μήκος κύματος de Broglie είναι λ = h/p = h·c/(p·c) = %3 pm, με h·c = 1240 keV·pm. (Χωρίς τη σχετικότητα, η σχέση λ = h/√(2·m&lt;sub&gt;e&lt;/sub&gt;·E) θα έδινε %4 pm.)&lt;/p&gt;&lt;p&gt;Η πηγή βρίσκεται %5 mm πριν από το δίπρισμα, του οποίου το πεδίο εκτρέπει κάθε δέσμη κατά %6 µrad προς την άλλη. Έτσι οι δέσμες φαίνεται να προέρχονται από δύο νοητές πηγές σε απόσταση d = 2 · %5 mm · %6 µrad = %7 µm. Οι δέσμες επικαλύπτονται %8 mm μετά το δίπρισμα, σε απόσταση L = %9 mm από τις νοητές πηγές. Εκεί οι κροσσοί απέχουν λ·L/d = %10 µm, και οι φακοί του μικροσκοπίου τους μεγεθύνουν %11 φορές πάνω στην οθόνη: %10 µm · %11 = %12 mm, η απόσταση των %13 κροσσών που βλέπετε.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <extracomment>A toggle button of the help window: shows the page with the answers to the questions for the class instead of the help.</extracomment>
        <translation>Σημειώσεις για τον καθηγητή</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dots and exposure&lt;/h3&gt;&lt;p&gt;On the screen each electron is a white dot. From some 70000 electrons on, the dots cover the bright stripes completely and they look plain white. &lt;b&gt;Exposure&lt;/b&gt; shows the same electrons as a film or a counting detector records them: each pixel is the brighter, the more electrons hit it, and the brightest pixel is white. The brightness follows the square root of the count, so the stripes keep their shape at any number of electrons, and the grain of chance stays visible. Choose it under &lt;b&gt;Picture type&lt;/b&gt; in the screen&apos;s menu for copying and saving a picture, in the &lt;b&gt;Build-up series&lt;/b&gt; dialog, and with &lt;b&gt;E&lt;/b&gt; in the projector view.&lt;/p&gt;</source>
        <extracomment>The help&apos;s section on the exposure, in HTML. Name the menu items and the button by their translated captions, in &lt;b&gt;&lt;/b&gt;; E is the key&apos;s letter, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Κουκκίδες και έκθεση&lt;/h3&gt;&lt;p&gt;Στην οθόνη κάθε ηλεκτρόνιο είναι μια λευκή κουκκίδα. Από περίπου 70000 ηλεκτρόνια και πάνω, οι κουκκίδες καλύπτουν εντελώς τους φωτεινούς κροσσούς και αυτοί φαίνονται σκέτο λευκοί. Η &lt;b&gt;Έκθεση&lt;/b&gt; δείχνει τα ίδια ηλεκτρόνια όπως τα καταγράφει ένα φιλμ ή ένας ανιχνευτής που μετρά: κάθε εικονοστοιχείο είναι τόσο φωτεινότερο όσο περισσότερα ηλεκτρόνια το χτύπησαν, και το φωτεινότερο είναι λευκό. Η φωτεινότητα ακολουθεί την τετραγωνική ρίζα του πλήθους, ώστε οι κροσσοί κρατούν το σχήμα τους σε οποιονδήποτε αριθμό ηλεκτρονίων και ο κόκκος της τύχης μένει ορατός. Την επιλέγετε στον &lt;b&gt;Τύπο εικόνας&lt;/b&gt; στο μενού της οθόνης για την αντιγραφή και την αποθήκευση μιας εικόνας, στο παράθυρο της &lt;b&gt;Σειράς στιγμιοτύπων&lt;/b&gt; και με το &lt;b&gt;E&lt;/b&gt; στη λειτουργία προβολέα.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; starts a steady stream of electrons; &lt;b&gt;Stop&lt;/b&gt; stops it. The electrons come at regular times: a simplification, since a real source sends them at random moments (see &lt;i&gt;Random arrival times&lt;/i&gt; below).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add 1 el.&lt;/b&gt; sends a single electron.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; sends one second&apos;s worth of electrons at once; the time moves on by one second.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear&lt;/b&gt; wipes the screen and sets the time back to 0; a running stream goes on.&lt;/li&gt;&lt;li&gt;The small &lt;b&gt;arrow button&lt;/b&gt; beside &lt;i&gt;Electron flux&lt;/i&gt; raises (upper half) or lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to %2. With one beam blocked only about half of them reach the screen. Hold it down to change the flux quickly.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Time&lt;/i&gt; shows the simulated seconds since the last Clear.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the buttons &lt;b&gt;Run&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt;, &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Add 1 el.&lt;/b&gt; and &lt;b&gt;Step&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the button that has the focus.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move the focus along all controls, the arrow button included, which Tab skips. On the arrow button, &lt;b&gt;Up&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; raises the flux and &lt;b&gt;Down&lt;/b&gt; lowers it.&lt;/li&gt;%3&lt;li&gt;&lt;b&gt;Menu key&lt;/b&gt;, &lt;b&gt;Shift+F10&lt;/b&gt; or a right click on the screen opens the menu with all of these, saving a picture for printing and About.&lt;/li&gt;&lt;li&gt;In the projector view: &lt;b&gt;Space&lt;/b&gt; runs or stops, &lt;b&gt;S&lt;/b&gt; steps, &lt;b&gt;A&lt;/b&gt; adds one electron, &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; change the flux, &lt;b&gt;Delete&lt;/b&gt; clears, &lt;b&gt;F1&lt;/b&gt; shows this help, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;F11&lt;/b&gt; leaves it.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The intensity profile&lt;/h3&gt;&lt;p&gt;The profile window counts the electrons in narrow strips across the screen and draws the counts as bars: where the bars are high, many electrons arrived. A bar&apos;s height is its count per millimetre of the screen, so the narrower strips at the two edges stand as high as the others; below the bars is the position on the screen in mm. The curve is what the theory expects for the same number of electrons. The more electrons, the closer the bars come to the curve. Its buttons copy the plot, save it as a picture, and save the counts as a table for a spreadsheet.&lt;/p&gt;&lt;p&gt;The window gives the visibility measured from the hits only when the stripes are clearly more than chance: with only a few electrons, chance alone can make stripes that are not there, so the window shows a number only where noise alone would do so less than once in 100000 times. Until then it says that no fringes are detectable yet. The number comes with a range, for example 0.79 ± 0.02: among the screens that show a number, in about two of three the true visibility lies within it. Near 1 the range is lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.&lt;/p&gt;&lt;p&gt;The window also measures the fringe period, the distance from one bright stripe to the next, for example period %4 ± %7 mm, once noise alone would show a period less than once in 1000 times. The ± is one standard error: in about two of three measurements the true period lies between %5 and %6 mm. This is what you measure to find the wavelength: the period divided by the lenses&apos; magnification is λ·L/d.&lt;/p&gt;&lt;h3&gt;The build-up series&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Build-up series&lt;/b&gt; in the screen&apos;s menu takes pictures of one screen as it fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in the famous pictures of this experiment. &lt;b&gt;Start&lt;/b&gt; clears the screen and runs at the flux you set; each picture is taken the moment the screen holds exactly that many electrons, and the stream stops after the last. The pictures then stand side by side in a window, from where you can save them as one picture, or for printing. &lt;b&gt;Stop&lt;/b&gt;, &lt;b&gt;Clear&lt;/b&gt; or a maximise during a series ends it: the pictures taken so far still open side by side.&lt;/p&gt;</source>
        <extracomment>The help&apos;s sections on the controls, the keys and the tools, in HTML. Name the buttons and menu items by their translated captions, in &lt;b&gt;&lt;/b&gt;. %1 and %2 are the flux&apos;s range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus and plus its error %7. S and A are the keys&apos; letters, the same in every language.</extracomment>
        <translation>&lt;h3&gt;Τα χειριστήρια&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Το &lt;b&gt;Ξεκίνα&lt;/b&gt; ξεκινά μια σταθερή ροή ηλεκτρονίων· το &lt;b&gt;Παύσε&lt;/b&gt; τη σταματά. Τα ηλεκτρόνια έρχονται σε κανονικά διαστήματα: πρόκειται για απλοποίηση, αφού μια πραγματική πηγή τα εκπέμπει σε τυχαίες στιγμές (δείτε &lt;i&gt;Τυχαίοι χρόνοι άφιξης&lt;/i&gt; παρακάτω).&lt;/li&gt;&lt;li&gt;Το &lt;b&gt;+1 ηλεκτρ.&lt;/b&gt; στέλνει ένα μόνο ηλεκτρόνιο.&lt;/li&gt;&lt;li&gt;Το &lt;b&gt;Βήμα&lt;/b&gt; στέλνει μονομιάς τα ηλεκτρόνια ενός δευτερολέπτου· ο χρόνος προχωρά κατά ένα δευτερόλεπτο.&lt;/li&gt;&lt;li&gt;Το &lt;b&gt;Σβήσε&lt;/b&gt; καθαρίζει την οθόνη και μηδενίζει τον χρόνο· μια ροή σε εξέλιξη συνεχίζεται.&lt;/li&gt;&lt;li&gt;Το μικρό &lt;b&gt;κουμπί με τα βέλη&lt;/b&gt; δίπλα στην ένδειξη &lt;i&gt;Ροή&lt;/i&gt; αυξάνει (πάνω μισό) ή μειώνει (κάτω μισό) τη ροή: πόσα ηλεκτρόνια φτάνουν σε 1 cm² κάθε δευτερόλεπτο, από %1 έως %2. Όταν μια δέσμη είναι φραγμένη, μόνο τα μισά περίπου φτάνουν στην οθόνη. Κρατήστε το πατημένο για να αλλάξει γρήγορα η ροή.&lt;/li&gt;&lt;li&gt;Ο &lt;i&gt;Χρόνος&lt;/i&gt; δείχνει τα προσομοιωμένα δευτερόλεπτα από το τελευταίο Σβήσε.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Πλήκτρα&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Τα &lt;b&gt;Tab&lt;/b&gt; και &lt;b&gt;Shift+Tab&lt;/b&gt; μετακινούν την εστίαση ανάμεσα στα κουμπιά &lt;b&gt;Ξεκίνα&lt;/b&gt;, &lt;b&gt;Σβήσε&lt;/b&gt;, &lt;b&gt;Παύσε&lt;/b&gt;, &lt;b&gt;+1 ηλεκτρ.&lt;/b&gt; και &lt;b&gt;Βήμα&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;Το &lt;b&gt;Enter&lt;/b&gt; ή το &lt;b&gt;πλήκτρο διαστήματος&lt;/b&gt; πατά το κουμπί που έχει την εστίαση.&lt;/li&gt;&lt;li&gt;Τα &lt;b&gt;πλήκτρα βέλους&lt;/b&gt; μετακινούν την εστίαση σε όλα τα χειριστήρια, μαζί και στο κουμπί με τα βέλη, το οποίο το Tab παρακάμπτει. Πάνω στο κουμπί με τα βέλη, το &lt;b&gt;πάνω βέλος&lt;/b&gt; ή το &lt;b&gt;πλήκτρο διαστήματος&lt;/b&gt; αυξάνει τη ροή και το &lt;b&gt;κάτω βέλος&lt;/b&gt; τη μειώνει.&lt;/li&gt;%3&lt;li&gt;Το &lt;b&gt;πλήκτρο μενού&lt;/b&gt;, το &lt;b&gt;Shift+F10&lt;/b&gt; ή ένα δεξί κλικ στην οθόνη ανοίγει το μενού με όλες αυτές τις εντολές, καθώς και την «Αποθήκευση εικόνας για εκτύπωση» και το «Σχετικά με το Velmora».&lt;/li&gt;&lt;li&gt;Στη λειτουργία προβολέα: το &lt;b&gt;πλήκτρο διαστήματος&lt;/b&gt; ξεκινά ή σταματά, το &lt;b&gt;S&lt;/b&gt; κάνει ένα βήμα, το &lt;b&gt;A&lt;/b&gt; προσθέτει ένα ηλεκτρόνιο, το &lt;b&gt;πάνω βέλος&lt;/b&gt; και το &lt;b&gt;κάτω βέλος&lt;/b&gt; αλλάζουν τη ροή, το &lt;b&gt;Delete&lt;/b&gt; καθαρίζει, το &lt;b&gt;F1&lt;/b&gt; δείχνει αυτή τη βοήθεια, το &lt;b&gt;Esc&lt;/b&gt; ή το &lt;b&gt;F11&lt;/b&gt; την κλείνει.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Η κατανομή έντασης&lt;/h3&gt;&lt;p&gt;Το παράθυρο της κατανομής μετρά τα ηλεκτρόνια σε στενές λωρίδες κατά πλάτος της οθόνης και σχεδιάζει τα πλήθη ως ράβδους: όπου οι ράβδοι είναι ψηλές, έφτασαν πολλά ηλεκτρόνια. Το ύψος μιας ράβδου είναι το πλήθος της ανά χιλιοστό της οθόνης, έτσι ώστε οι στενότερες λωρίδες στις δύο άκρες να φτάνουν στο ίδιο ύψος με τις άλλες· κάτω από τις ράβδους φαίνεται η θέση πάνω στην οθόνη σε mm. Η καμπύλη είναι αυτό που προβλέπει η θεωρία για τον ίδιο αριθμό ηλεκτρονίων. Όσο περισσότερα τα ηλεκτρόνια, τόσο πιο κοντά έρχονται οι ράβδοι στην καμπύλη. Τα κουμπιά του παραθύρου αντιγράφουν το διάγραμμα, το αποθηκεύουν ως εικόνα και αποθηκεύουν τα πλήθη ως πίνακα για υπολογιστικό φύλλο.&lt;/p&gt;&lt;p&gt;Το παράθυρο δίνει την ορατότητα που μετριέται από τις προσκρούσεις μόνο όταν οι κροσσοί είναι καθαρά κάτι περισσότερο από τύχη: με λίγα μόνο ηλεκτρόνια, η τύχη και μόνο μπορεί να δημιουργήσει κροσσούς που δεν υπάρχουν, και αριθμός εμφανίζεται μόνο εκεί όπου ο θόρυβος μόνος του θα έδειχνε αριθμό λιγότερο από μία φορά στις 100000. Ως τότε αναφέρει ότι δεν ανιχνεύονται ακόμη κροσσοί. Ο αριθμός δίνεται με ένα διάστημα, για παράδειγμα 0,79 ± 0,02: από τις οθόνες που δείχνουν αριθμό, σε περίπου δύο στις τρεις η πραγματική ορατότητα βρίσκεται μέσα σε αυτό. Κοντά στο 1 το διάστημα είναι ασύμμετρο, για παράδειγμα 0,93 +0,07 −0,20, επειδή η ορατότητα δεν μπορεί να ξεπεράσει το 1.&lt;/p&gt;&lt;p&gt;Το παράθυρο μετρά επίσης την περίοδο των κροσσών, την απόσταση από έναν φωτεινό κροσσό ως τον επόμενο, για παράδειγμα περίοδος %4 ± %7 mm, μόλις ο θόρυβος μόνος του θα έδειχνε περίοδο λιγότερο από μία φορά στις 1000. Το ± είναι ένα τυπικό σφάλμα: σε περίπου δύο από τις τρεις μετρήσεις η πραγματική περίοδος είναι μεταξύ %5 και %6 mm. Αυτό μετράτε για να βρείτε το μήκος κύματος: η περίοδος διαιρεμένη με τη μεγέθυνση των φακών είναι λ·L/d.&lt;/p&gt;&lt;h3&gt;Η σειρά στιγμιοτύπων&lt;/h3&gt;&lt;p&gt;Η &lt;b&gt;Σειρά στιγμιοτύπων&lt;/b&gt; στο μενού της οθόνης τραβά στιγμιότυπα της ίδιας οθόνης καθώς γεμίζει, σε αύξοντες αριθμούς ηλεκτρονίων της επιλογής σας: ως προεπιλογή 10, 100, 3000, 20000 και 70000, όπως στις διάσημες φωτογραφίες αυτού του πειράματος. Η &lt;b&gt;Έναρξη&lt;/b&gt; καθαρίζει την οθόνη και ξεκινά τη ροή με την τιμή που έχετε ορίσει· κάθε στιγμιότυπο λαμβάνεται τη στιγμή που η οθόνη έχει ακριβώς τόσα ηλεκτρόνια, και μετά το τελευταίο η ροή σταματά. Έπειτα τα στιγμιότυπα εμφανίζονται το ένα δίπλα στο άλλο σε ένα παράθυρο, από όπου μπορείτε να τα αποθηκεύσετε ως μία εικόνα ή για εκτύπωση. Το &lt;b&gt;Παύσε&lt;/b&gt;, το &lt;b&gt;Σβήσε&lt;/b&gt; ή μια μεγιστοποίηση κατά τη διάρκεια μιας σειράς τη διακόπτει: τα στιγμιότυπα που έχουν ληφθεί ως τότε ανοίγουν κανονικά το ένα δίπλα στο άλλο.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the projector view, &lt;b&gt;P&lt;/b&gt; shows or hides the intensity profile under the picture.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Στη λειτουργία προβολέα, το &lt;b&gt;P&lt;/b&gt; δείχνει ή κρύβει την κατανομή έντασης κάτω από την εικόνα.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Without F1, F11 or a Menu key, as on a Chromebook: &lt;b&gt;%1&lt;/b&gt; shows this help, &lt;b&gt;%2&lt;/b&gt; opens and leaves the projector view, &lt;b&gt;%3&lt;/b&gt; opens the screen&apos;s menu.&lt;/li&gt;</source>
        <extracomment>%1, %2 and %3 are keys, such as Ctrl+Shift+H.</extracomment>
        <translation>&lt;li&gt;Χωρίς F1, F11 ή πλήκτρο μενού, όπως σε ένα Chromebook: το &lt;b&gt;%1&lt;/b&gt; δείχνει αυτή τη βοήθεια, το &lt;b&gt;%2&lt;/b&gt; ανοίγει και κλείνει τη λειτουργία προβολέα, το &lt;b&gt;%3&lt;/b&gt; ανοίγει το μενού της οθόνης.&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>PageFit</name>
    <message>
        <source>Turn the phone on its side for a larger picture and larger buttons.</source>
        <extracomment>Under the window on a phone held upright, in a browser.</extracomment>
        <translation>Γυρίστε το τηλέφωνο οριζόντια για μεγαλύτερη εικόνα και μεγαλύτερα κουμπιά.</translation>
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
        <translation>Velmora, προσομοίωση του διπρίσματος ηλεκτρονίων, σχεδιασμένη ως μία εικόνα. Για έναν αναγνώστη οθόνης οι ενδείξεις και τα χειριστήριά της βρίσκονται ακριβώς πριν από αυτήν.</translation>
    </message>
    <message>
        <source>Readouts</source>
        <extracomment>The web page&apos;s group of lines a screen reader says as they change.</extracomment>
        <translation>Ενδείξεις</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The web page&apos;s group of the main window&apos;s buttons and flux, for a screen reader.</extracomment>
        <translation>Χειριστήρια</translation>
    </message>
</context>
<context>
    <name>PatternWords</name>
    <message>
        <source>empty</source>
        <extracomment>The detection screen&apos;s pattern as a screen reader says it: no dots at all.</extracomment>
        <translation>κενή</translation>
    </message>
    <message>
        <source>scattered dots, no pattern yet</source>
        <extracomment>The detection screen&apos;s pattern: a few dots, no stripes to be seen yet.</extracomment>
        <translation>διάσπαρτες κουκκίδες, καμία εικόνα ακόμη</translation>
    </message>
    <message>
        <source>stripes begin to show</source>
        <extracomment>The detection screen&apos;s pattern: the interference fringes are starting to appear.</extracomment>
        <translation>αρχίζουν να φαίνονται κροσσοί</translation>
    </message>
    <message numerus="yes">
        <source>%n bright</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n φωτεινός</numerusform>
            <numerusform>%n φωτεινοί</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <extracomment>Part of &quot;clear stripes: 5 bright and 4 dark, about 3.4 mm apart&quot;.</extracomment>
        <translation>
            <numerusform>%n σκοτεινός</numerusform>
            <numerusform>%n σκοτεινοί</numerusform>
        </translation>
    </message>
    <message>
        <source>clear stripes: %1 and %2, about %3 mm apart</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes. %1 is &quot;5 bright&quot;, %2 &quot;4 dark&quot;, %3 the distance between two bright fringes in millimetres, &quot;3.4&quot;.</extracomment>
        <translation>καθαροί κροσσοί: %1 και %2, σε απόσταση περίπου %3 mm</translation>
    </message>
    <message>
        <source>no stripes: the dots spread evenly</source>
        <extracomment>The detection screen&apos;s pattern with a beam blocked or marked: no fringes at all.</extracomment>
        <translation>χωρίς κροσσούς: οι κουκκίδες κατανέμονται ομοιόμορφα</translation>
    </message>
    <message>
        <source>clear stripes</source>
        <extracomment>The detection screen&apos;s pattern: clear interference fringes, said without their count and spacing while &quot;Predict first&quot; hides them.</extracomment>
        <translation>καθαροί κροσσοί</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Could not save the picture as %1: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Δεν ήταν δυνατή η αποθήκευση της εικόνας ως %1: %2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Αποθήκευση εικόνας</translation>
    </message>
    <message>
        <source>Save picture for printing</source>
        <translation>Αποθήκευση εικόνας για εκτύπωση</translation>
    </message>
</context>
<context>
    <name>PrintablePicture</name>
    <message>
        <source>%1 · %2 · %3 · screen 1 cm²</source>
        <extracomment>The caption under a picture for printing: %1 the electron count (&quot;5000 electrons&quot;), %2 the time readout, %3 the flux readout; the screen stands for 1 cm².</extracomment>
        <translation>%1 · %2 · %3 · οθόνη 1 cm²</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>the printer reported an error</source>
        <translation>ο εκτυπωτής ανέφερε σφάλμα</translation>
    </message>
</context>
<context>
    <name>ProfileExport</name>
    <message>
        <source>Save plot</source>
        <translation>Αποθήκευση διαγράμματος</translation>
    </message>
    <message>
        <source>Could not save the plot as %1: %2</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του διαγράμματος ως %1: %2</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Αποθήκευση δεδομένων</translation>
    </message>
    <message>
        <source>Could not save the data as %1: %2</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των δεδομένων ως %1: %2</translation>
    </message>
    <message>
        <source>Velmora intensity profile</source>
        <translation>Velmora: κατανομή έντασης</translation>
    </message>
    <message>
        <source>electrons: %1</source>
        <translation>ηλεκτρόνια: %1</translation>
    </message>
    <message>
        <source>the screen is %1 mm wide; X from its left edge; the bins are whole pixel columns</source>
        <translation>η οθόνη έχει πλάτος %1 mm· το X μετριέται από την αριστερή άκρη· τα διαστήματα είναι ολόκληρες στήλες εικονοστοιχείων</translation>
    </message>
    <message>
        <source>theory: the interference pattern&apos;s mean count in the bin for this many electrons</source>
        <translation>θεωρία: το μέσο πλήθος στο διάστημα κατά την εικόνα συμβολής για τόσα ηλεκτρόνια</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <extracomment>A comment line of the saved table naming the experiment setup behind its counts.</extracomment>
        <translation>διάταξη: %1</translation>
    </message>
    <message>
        <source>Save data for students</source>
        <translation>Αποθήκευση δεδομένων για μαθητές</translation>
    </message>
    <message>
        <source>electrons_per_mm: the count over the bin&apos;s width; its error: the count&apos;s square root over the width</source>
        <extracomment>A comment line of the saved table on its last two columns.</extracomment>
        <translation>electrons_per_mm: το πλήθος διά το πλάτος του διαστήματος· το σφάλμα του: η τετραγωνική ρίζα του πλήθους διά το πλάτος</translation>
    </message>
</context>
<context>
    <name>ProfileSheet</name>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Αποθήκευση ως PD&amp;F</translation>
    </message>
    <message>
        <source>Save as PDF for st&amp;udents</source>
        <extracomment>On the plot&apos;s menu: the worksheet without the answers, as the students&apos; table.</extracomment>
        <translation>Αποθήκευση PDF για μαθη&amp;τές</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Εκτύπωση…</translation>
    </message>
    <message>
        <source>Print for stude&amp;nts…</source>
        <translation>Εκτύπωση για μαθ&amp;ητές…</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The Close button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button on a GNOME desktop, with its underlined letter.</extracomment>
        <translation>&amp;Ακύρωση</translation>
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
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it and does nothing.</extracomment>
        <translation>Ακύρωση</translation>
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
        <translation>Χρόνος = %1 s</translation>
    </message>
    <message>
        <source>Electron flux = %1 el./s/cm^2</source>
        <extracomment>The flux label. %1 is the electron flux, padded to five characters, in electrons per second per square centimetre. At &quot;10000&quot; the label must end before the flux&apos;s arrow button: shorten the words, not the unit.</extracomment>
        <translation>Ροή = %1 ηλεκτρόνια/(s·cm²)</translation>
    </message>
    <message>
        <source>1 electron</source>
        <extracomment>A count of electrons, on its own or in longer texts: the window titles, picture captions, the file names offered.</extracomment>
        <translation>1 ηλεκτρόνιο</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons</source>
        <extracomment>A count of electrons other than one; %n is the number.</extracomment>
        <translation>
            <numerusform>%n ηλεκτρόνιο</numerusform>
            <numerusform>%n ηλεκτρόνια</numerusform>
        </translation>
    </message>
    <message>
        <source>no fringes detectable yet (1 electron)</source>
        <extracomment>Shown instead of the fringe visibility while the hits cannot yet be told from a screen without fringes (a statistical test at a false-alarm rate of 1e-5).</extracomment>
        <translation>δεν ανιχνεύονται ακόμη κροσσοί (1 ηλεκτρόνιο)</translation>
    </message>
    <message numerus="yes">
        <source>no fringes detectable yet (%n electrons)</source>
        <extracomment>As &quot;no fringes detectable yet (1 electron)&quot;, for other counts; %n is the count.</extracomment>
        <translation>
            <numerusform>δεν ανιχνεύονται ακόμη κροσσοί (%n ηλεκτρόνιο)</numerusform>
            <numerusform>δεν ανιχνεύονται ακόμη κροσσοί (%n ηλεκτρόνια)</numerusform>
        </translation>
    </message>
    <message>
        <source>visibility %1 (theory %2)</source>
        <extracomment>The measured fringe visibility with its 68 % interval, &quot;0.799 ± 0.004&quot;, or &quot;0.93 +0.07 −0.20&quot; where the interval is lopsided (near 0 or 1), and the theory&apos;s value, &quot;0.80&quot;. Visibility (contrast) is (Imax − Imin)/(Imax + Imin).</extracomment>
        <translation>ορατότητα %1 (θεωρία %2)</translation>
    </message>
    <message>
        <source>Time: 1 second</source>
        <extracomment>What a screen reader says for the time label.</extracomment>
        <translation>Χρόνος: 1 δευτερόλεπτο</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n seconds</source>
        <extracomment>What a screen reader says for the time label; %n is the simulated time in seconds.</extracomment>
        <translation>
            <numerusform>Χρόνος: %n δευτερόλεπτο</numerusform>
            <numerusform>Χρόνος: %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Electron flux: 1 electron per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label: the units in words, no abbreviations.</extracomment>
        <translation>Ροή ηλεκτρονίων: 1 ηλεκτρόνιο ανά δευτερόλεπτο ανά τετραγωνικό εκατοστό</translation>
    </message>
    <message numerus="yes">
        <source>Electron flux: %n electrons per second per square centimetre</source>
        <extracomment>What a screen reader says for the flux label; %n is the flux.</extracomment>
        <translation>
            <numerusform>Ροή ηλεκτρονίων: %n ηλεκτρόνιο ανά δευτερόλεπτο ανά τετραγωνικό εκατοστό</numerusform>
            <numerusform>Ροή ηλεκτρονίων: %n ηλεκτρόνια ανά δευτερόλεπτο ανά τετραγωνικό εκατοστό</numerusform>
        </translation>
    </message>
    <message>
        <source>The area of the image is 1 square centimetre</source>
        <extracomment>What a screen reader says for the label &quot;The area of the image is 1 cm^2&quot;.</extracomment>
        <translation>Το εμβαδόν της εικόνας είναι 1 τετραγωνικό εκατοστό</translation>
    </message>
    <message>
        <source>1 electron on the screen</source>
        <extracomment>The detection screen&apos;s tooltip and what a screen reader says of it.</extracomment>
        <translation>1 ηλεκτρόνιο στην οθόνη</translation>
    </message>
    <message numerus="yes">
        <source>%n electrons on the screen</source>
        <extracomment>The detection screen&apos;s tooltip; %n is the number of electrons on it.</extracomment>
        <translation>
            <numerusform>%n ηλεκτρόνιο στην οθόνη</numerusform>
            <numerusform>%n ηλεκτρόνια στην οθόνη</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Πίνακες CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Εικόνες PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Έγγραφα PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupDescription</name>
    <message>
        <source>right beam blocked</source>
        <extracomment>The right beam is stopped, so only the left one reaches the screen.</extracomment>
        <translation>δεξιά δέσμη φραγμένη</translation>
    </message>
    <message>
        <source>left beam blocked</source>
        <extracomment>The left beam is stopped, so only the right one reaches the screen.</extracomment>
        <translation>αριστερή δέσμη φραγμένη</translation>
    </message>
    <message>
        <source>which-way marked</source>
        <extracomment>A which-way detector marks which side of the biprism each electron passed.</extracomment>
        <translation>σήμανση διαδρομής</translation>
    </message>
    <message numerus="yes">
        <source>%n fringes</source>
        <extracomment>The number of fringe periods across the screen, set by the biprism voltage.</extracomment>
        <translation>
            <numerusform>%n κροσσός</numerusform>
            <numerusform>%n κροσσοί</numerusform>
        </translation>
    </message>
    <message>
        <source>coherence %1</source>
        <extracomment>The fringes&apos; modulation V set by the source&apos;s size: 1 fully coherent, 0 no fringes.</extracomment>
        <translation>συμφωνία %1</translation>
    </message>
    <message>
        <source>random arrivals</source>
        <extracomment>The electrons arrive at random times (a Poisson process), not a fixed count a tick.</extracomment>
        <translation>τυχαίες αφίξεις</translation>
    </message>
    <message>
        <source>standard setup</source>
        <translation>τυπική διάταξη</translation>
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
        <translation>&lt;h3&gt;Πειράματα&lt;/h3&gt;&lt;p&gt;Η &lt;b&gt;Πειραματική διάταξη…&lt;/b&gt; στο μενού της οθόνης ανοίγει ένα μικρό πάνελ όπου μπορείτε να φράξετε μια δέσμη, να σημαδέψετε τις διαδρομές των ηλεκτρονίων, να αλλάξετε την τάση του διπρίσματος ή το μέγεθος της πηγής, ή να αφήσετε τα ηλεκτρόνια να φτάνουν σε τυχαίες στιγμές. Μια αλλαγή ισχύει από το επόμενο ηλεκτρόνιο: οι κουκκίδες που υπάρχουν ήδη μένουν ως το &lt;b&gt;Σβήσε&lt;/b&gt;, οπότε μία οθόνη μπορεί να περιέχει δύο διατάξεις, τη μία μετά την άλλη. Το παράθυρο της κατανομής ονομάζει τότε τις διατάξεις από τις οποίες προήλθαν τα ηλεκτρόνιά του, και με το κουμπί του &lt;b&gt;Διατήρηση ως αναφορά&lt;/b&gt; κρατάτε το ιστόγραμμα όπως είναι ως περίγραμμα, που μένει και μετά το &lt;b&gt;Σβήσε&lt;/b&gt; και τις αλλαγές της διάταξης, για να συγκρίνετε μαζί του την επόμενη μέτρηση. Η &lt;b&gt;Τυπική διάταξη&lt;/b&gt; τα επαναφέρει όλα.&lt;/p&gt;&lt;h4&gt;Μία δέσμη φραγμένη&lt;/h4&gt;&lt;p&gt;Επιλέξτε &lt;i&gt;Μόνο η αριστερή δέσμη&lt;/i&gt; ή &lt;i&gt;Μόνο η δεξιά δέσμη&lt;/i&gt; και πατήστε &lt;b&gt;Ξεκίνα&lt;/b&gt;. Φτάνουν περίπου τα μισά ηλεκτρόνια απ’ ό,τι με τις δύο δέσμες, και δεν υπάρχουν κροσσοί: τα ηλεκτρόνια απλώνονται ομοιόμορφα στην οθόνη. Το φράγμα σταματά κάθε ηλεκτρόνιο που πιάνει, δηλαδή τα μισά· όσα περνούν ήρθαν από μία μόνο διαδρομή, και ένα μόνο κύμα δεν έχει με τι να συμβάλει. (Το πρόγραμμα θεωρεί, ιδανικά, τη μία δέσμη ομοιόμορφη σε όλη την οθόνη.) Σε έναν σκοτεινό κροσσό οι δύο δέσμες μαζί φέρνουν %1 φορές τον μέσο αριθμό ηλεκτρονίων, η μία δέσμη μόνη της %2 φορές.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ερώτηση για την τάξη:&lt;/i&gt; Εκεί όπου βρίσκονται οι σκοτεινοί κροσσοί, αν ανοίξουμε και τη δεύτερη διαδρομή, θα έρθουν περισσότερα ή λιγότερα ηλεκτρόνια;&lt;/p&gt;&lt;h4&gt;Ποια διαδρομή;&lt;/h4&gt;&lt;p&gt;Επιλέξτε &lt;i&gt;Και οι δύο δέσμες με ανιχνευτή διαδρομής&lt;/i&gt;. Φτάνουν όλα τα ηλεκτρόνια, όσα και με τις δύο δέσμες ανοιχτές, αλλά οι κροσσοί έχουν χαθεί. Κάθε ηλεκτρόνιο φέρει τώρα ένα σημάδι της πλευράς από την οποία πέρασε, άρα οι δύο διαδρομές μπορούν να διακριθούν, και διαδρομές που διακρίνονται δεν συμβάλλουν: τα ηλεκτρόνια των δύο δεσμών απλώς προστίθενται.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ερώτηση για την τάξη:&lt;/i&gt; Τίποτα δεν σταματά τα ηλεκτρόνια, κι όμως οι κροσσοί εξαφανίζονται. Τι άλλαξε;&lt;/p&gt;&lt;h4&gt;Η τάση του διπρίσματος&lt;/h4&gt;&lt;p&gt;Επιλέξτε μια τάση: όσο μεγαλύτερη είναι, τόσο περισσότεροι και πυκνότεροι οι κροσσοί. Το πεδίο του σύρματος εκτρέπει κάθε δέσμη κατά μια γωνία που μεγαλώνει με την τάση, οπότε οι δύο νοητές πηγές από τις οποίες φαίνεται να προέρχονται οι δέσμες απέχουν περισσότερο: η απόστασή τους d αυξάνεται ανάλογα με την τάση. Η απόσταση των κροσσών είναι λ·L/d, μεγεθυμένη στην οθόνη από τους φακούς, άρα μικραίνει όσο αυξάνεται η τάση: στην τυπική τάση υπάρχουν %3 κροσσοί σε απόσταση %4 mm, στη διπλάσια τάση %5 κροσσοί σε απόσταση %6 mm. Η οθόνη μένει πάντα μέσα στην περιοχή όπου επικαλύπτονται οι δύο δέσμες.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ερώτηση για την τάξη:&lt;/i&gt; Αν διπλασιάσουμε την τάση, πόσο θα απέχουν οι κροσσοί;&lt;/p&gt;&lt;h4&gt;Συμφωνία: το μέγεθος της πηγής&lt;/h4&gt;&lt;p&gt;Επιλέξτε ένα μέγεθος πηγής. Με σημειακή πηγή οι σκοτεινοί κροσσοί είναι μαύροι (ορατότητα 1,0)· όσο μεγαλύτερη η πηγή, τόσο πιο αχνοί οι κροσσοί, ώσπου μια πολύ μεγάλη πηγή τούς σβήνει εντελώς (0). Κάθε σημείο της πηγής δίνει τη δική του εικόνα, λίγο μετατοπισμένη από τις εικόνες των γειτονικών σημείων· όσο πιο απλωμένες είναι αυτές, τόσο περισσότερο οι φωτεινοί κροσσοί κάποιων γεμίζουν τους σκοτεινούς κροσσούς άλλων. Αυτό μετρά η ορατότητα στο παράθυρο της κατανομής. (Σε ένα πραγματικό μικροσκόπιο το σβήσιμο των κροσσών αυξάνεται και με την τάση· εδώ τα δύο είναι ξεχωριστά, ώστε να αλλάζετε ένα κάθε φορά.)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ερώτηση για την τάξη:&lt;/i&gt; Με μια πηγή τόσο μεγάλη που οι κροσσοί έχουν χαθεί, θα επέστρεφαν αν περιμέναμε περισσότερα ηλεκτρόνια;&lt;/p&gt;&lt;h4&gt;Τυχαίοι χρόνοι άφιξης&lt;/h4&gt;&lt;p&gt;Επιλέξτε &lt;i&gt;τυχαίοι&lt;/i&gt; στους Χρόνους άφιξης, ορίστε μικρή ροή και πατήστε &lt;b&gt;Ξεκίνα&lt;/b&gt;. Τα ηλεκτρόνια δεν έρχονται πια με σταθερό ρυθμό: άλλοτε δύο πολύ κοντά, άλλοτε μια μεγάλη παύση. Καθένα φεύγει από την πηγή μόνο του, σε μια στιγμή που τίποτα δεν την καθορίζει εκ των προτέρων: μια διαδικασία Poisson. Καθένα εμφανίζεται στην οθόνη τη δική του στιγμή· ο αριθμός σε ένα δευτερόλεπτο είναι τυχαίος, κατά μέσο όρο ίσος με τη ροή. Το &lt;b&gt;+1 ηλεκτρ.&lt;/b&gt; εξακολουθεί να στέλνει ακριβώς ένα.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ερώτηση για την τάξη:&lt;/i&gt; Αν τα ηλεκτρόνια έρχονται ένα ένα σε τυχαίες στιγμές, πώς γίνεται να σχηματίζονται παρ’ όλα αυτά οι κροσσοί;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>&amp;Both beams (standard)</source>
        <extracomment>The biprism&apos;s two beams, left and right of its wire, both reaching the screen.</extracomment>
        <translation>&amp;Και οι δύο δέσμες (τυπική διάταξη)</translation>
    </message>
    <message>
        <source>The two beams overlap on the screen and interfere</source>
        <translation>Οι δύο δέσμες επικαλύπτονται στην οθόνη και συμβάλλουν</translation>
    </message>
    <message>
        <source>&amp;Left beam only (right beam blocked)</source>
        <extracomment>A blocker stops the beam right of the wire; the left one alone reaches the screen.</extracomment>
        <translation>Μόνο η &amp;αριστερή δέσμη (η δεξιά φραγμένη)</translation>
    </message>
    <message>
        <source>A blocker stops the right beam: half the electrons</source>
        <translation>Ένα φράγμα σταματά τη δεξιά δέσμη: τα μισά ηλεκτρόνια</translation>
    </message>
    <message>
        <source>&amp;Right beam only (left beam blocked)</source>
        <extracomment>A blocker stops the beam left of the wire; the right one alone reaches the screen.</extracomment>
        <translation>Μόνο η &amp;δεξιά δέσμη (η αριστερή φραγμένη)</translation>
    </message>
    <message>
        <source>A blocker stops the left beam: half the electrons</source>
        <translation>Ένα φράγμα σταματά την αριστερή δέσμη: τα μισά ηλεκτρόνια</translation>
    </message>
    <message>
        <source>Both beams, &amp;marked by a which-way detector</source>
        <extracomment>Both beams reach the screen, but a which-way detector marks which side of the wire each electron passed, so the beams no longer interfere.</extracomment>
        <translation>Και οι δύο δέσμες με α&amp;νιχνευτή διαδρομής</translation>
    </message>
    <message>
        <source>Each electron is marked with the side it passed: all of them arrive, no interference</source>
        <translation>Κάθε ηλεκτρόνιο σημαδεύεται με την πλευρά από την οποία πέρασε: φτάνουν όλα, χωρίς συμβολή</translation>
    </message>
    <message>
        <source>point source</source>
        <extracomment>The electron source&apos;s size, which sets how far the fringes are washed out.</extracomment>
        <translation>σημειακή πηγή</translation>
    </message>
    <message>
        <source>small source</source>
        <translation>μικρή πηγή</translation>
    </message>
    <message>
        <source>medium source</source>
        <translation>μεσαία πηγή</translation>
    </message>
    <message>
        <source>large source</source>
        <translation>μεγάλη πηγή</translation>
    </message>
    <message>
        <source>very large source</source>
        <translation>πολύ μεγάλη πηγή</translation>
    </message>
    <message numerus="yes">
        <source>×%1 — %n fringes, %2 mm apart</source>
        <extracomment>The biprism voltage relative to the standard one, the number of fringe periods across the screen it gives, and their spacing on the screen.</extracomment>
        <translation>
            <numerusform>×%1 — %n κροσσός, απόσταση %2 mm</numerusform>
            <numerusform>×%1 — %n κροσσοί σε απόσταση %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source> (standard)</source>
        <extracomment>Marks the choice of the standard experiment.</extracomment>
        <translation> (τυπική)</translation>
    </message>
    <message>
        <source>%1 — visibility %2</source>
        <extracomment>A source size and the fringes&apos; visibility V it gives (1 for a point source, 0 for no fringes at all).</extracomment>
        <translation>%1 — ορατότητα %2</translation>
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
        <translation>Σειρά στιγμιοτύπων</translation>
    </message>
    <message>
        <source>A picture of the screen at each of these &amp;electron counts:</source>
        <translation>Ένα στιγμιότυπο της οθόνης σε καθέναν από αυτούς τους &amp;αριθμούς ηλεκτρονίων:</translation>
    </message>
    <message>
        <source>Electron counts</source>
        <translation>Αριθμοί ηλεκτρονίων</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the build-up series.</extracomment>
        <translation>Έ&amp;ναρξη</translation>
    </message>
    <message>
        <source>The screen shows %1. A build-up series starts on a blank screen: clear it now?</source>
        <translation>Η οθόνη δείχνει %1. Μια σειρά στιγμιοτύπων ξεκινά με άδεια οθόνη: να καθαριστεί τώρα;</translation>
    </message>
    <message>
        <source>Clear and &amp;start</source>
        <translation>&amp;Καθαρισμός και έναρξη</translation>
    </message>
    <message>
        <source>Rising from left to right, from %1 to %2, separated by commas, each written without thousands separators (3000, not 3,000). Start clears the screen as Clear does and runs at the current flux; the run stops at the last count.</source>
        <extracomment>%1 and %2 are the smallest and largest counts. Name the Clear button by its caption. A thousands separator (a comma, a point or a space) splits a count in two, so the example shows the separator your language writes.</extracomment>
        <translation>Σε αύξουσα σειρά από αριστερά προς τα δεξιά, από %1 έως %2, χωρισμένοι με κόμματα και χωρίς διαχωριστικό χιλιάδων (3000, όχι 3.000). Η «Έναρξη» καθαρίζει την οθόνη όπως το κουμπί Σβήσε και ξεκινά τη ροή με την τρέχουσα τιμή· η ροή σταματά στον τελευταίο αριθμό.</translation>
    </message>
</context>
<context>
    <name>TBuildUpView</name>
    <message>
        <source>Build-up series</source>
        <translation>Σειρά στιγμιοτύπων</translation>
    </message>
    <message>
        <source>Pictures of the screen at %1 electrons</source>
        <extracomment>What a screen reader says of the pictures; %1 lists the counts, &quot;10, 100, 3000&quot;.</extracomment>
        <translation>Στιγμιότυπα της οθόνης σε %1 ηλεκτρόνια</translation>
    </message>
</context>
<context>
    <name>TBuildUpWindow</name>
    <message>
        <source>Velmora — build-up series</source>
        <translation>Velmora — σειρά στιγμιοτύπων</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Saves the pictures side by side as one PNG.</extracomment>
        <translation>Απο&amp;θήκευση…</translation>
    </message>
    <message>
        <source>Save for &amp;printing…</source>
        <extracomment>Saves them inverted (black dots on white), each with its readouts.</extracomment>
        <translation>Αποθήκευση για &amp;εκτύπωση…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Detection screen</source>
        <extracomment>The black area where the electrons arrive, as a screen reader names it.</extracomment>
        <translation>Οθόνη ανίχνευσης</translation>
    </message>
    <message>
        <source>The area of the image is 1 cm^2</source>
        <extracomment>The label above the detection screen, at its left; it must end before the time label.</extracomment>
        <translation>Το εμβαδόν της εικόνας είναι 1 cm²</translation>
    </message>
    <message>
        <source>Electron flux</source>
        <extracomment>The arrow button that raises and lowers the flux, as a screen reader names it.</extracomment>
        <translation>Ροή ηλεκτρονίων</translation>
    </message>
    <message>
        <source>Add 1 el.</source>
        <extracomment>A button 107 pixels wide: sends one electron. Shorten as &quot;el.&quot; does.</extracomment>
        <translation>+1 ηλεκτρ.</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).</extracomment>
        <translation>Βήμα</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A button 75 pixels wide: starts the stream of electrons.</extracomment>
        <translation>Ξεκίνα</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A button 75 pixels wide: stops the stream of electrons.</extracomment>
        <translation>Παύσε</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide: blanks the detection screen and sets the time to zero.</extracomment>
        <translation>Σβήσε</translation>
    </message>
    <message>
        <source>Add one electron</source>
        <translation>Προσθήκη ενός ηλεκτρονίου</translation>
    </message>
    <message>
        <source>Sends a single electron to the screen</source>
        <translation>Στέλνει ένα μόνο ηλεκτρόνιο στην οθόνη</translation>
    </message>
    <message>
        <source>Step one second</source>
        <translation>Βήμα ενός δευτερολέπτου</translation>
    </message>
    <message>
        <source>Adds one simulated second of electrons at once</source>
        <translation>Προσθέτει μονομιάς τα ηλεκτρόνια ενός προσομοιωμένου δευτερολέπτου</translation>
    </message>
    <message>
        <source>Starts the stream of electrons</source>
        <translation>Ξεκινά τη ροή ηλεκτρονίων</translation>
    </message>
    <message>
        <source>Stops the stream of electrons</source>
        <translation>Σταματά τη ροή ηλεκτρονίων</translation>
    </message>
    <message>
        <source>Blanks the screen and sets the time to zero</source>
        <translation>Καθαρίζει την οθόνη και μηδενίζει τον χρόνο</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Δεν υπάρχουν αρκετοί διαθέσιμοι χρονομετρητές</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <extracomment>The screen menu&apos;s submenu that lists the languages.</extracomment>
        <translation>&amp;Γλώσσα</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <extracomment>The first item of the Language submenu: the language of the computer&apos;s own settings.</extracomment>
        <translation>Γλώσσα του &amp;συστήματος</translation>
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
        <translation>Κατανομή έντασης</translation>
    </message>
    <message>
        <source>X on the detection screen (mm)</source>
        <extracomment>The horizontal axis&apos;s title: the position across the detection screen in millimetres.</extracomment>
        <translation>X στην οθόνη ανίχνευσης (mm)</translation>
    </message>
    <message>
        <source>electrons per mm</source>
        <extracomment>The vertical axis&apos;s title: the bars&apos; heights, electrons per millimetre of the screen.</extracomment>
        <translation>ηλεκτρόνια ανά mm</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>The legend&apos;s name for the bars: the electrons counted (detector hits).</extracomment>
        <translation>προσκρούσεις</translation>
    </message>
</context>
<context>
    <name>TProfileWindow</name>
    <message>
        <source>Velmora — intensity profile</source>
        <extracomment>The profile window&apos;s title.</extracomment>
        <translation>Velmora — κατανομή έντασης</translation>
    </message>
    <message>
        <source>theory: each setup&apos;s pattern for its electrons, added</source>
        <extracomment>The legend of the expected curve of a screen whose electrons came from several setups: each setup&apos;s own pattern for the electrons it gave, added up.</extracomment>
        <translation>θεωρία: άθροισμα των εικόνων κάθε διάταξης για τα ηλεκτρόνιά της</translation>
    </message>
    <message>
        <source>theory N/W: no fringes</source>
        <extracomment>The legend of the expected curve where the electrons spread evenly, without fringes.</extracomment>
        <translation>θεωρία N/W: χωρίς κροσσούς</translation>
    </message>
    <message>
        <source>theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</source>
        <extracomment>The legend&apos;s name for the curve: N electrons on a screen W wide, x across it, the bright zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes. Translate &quot;theory&quot; only.</extracomment>
        <translation>θεωρία (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))</translation>
    </message>
    <message>
        <source>no fringes (%1; none expected)</source>
        <extracomment>Said where the setup (a blocked beam, a which-way marker, a very large source) makes no fringes at all, so more electrons will not bring them. %1 is the electron count, &quot;5000 electrons&quot;.</extracomment>
        <translation>χωρίς κροσσούς (%1· δεν αναμένονται)</translation>
    </message>
    <message>
        <source>N = %1 electrons, W = %2 mm</source>
        <comment>several setups</comment>
        <extracomment>Under the legend: N is the sum of the electrons each setup gave, as &quot;498 + 502&quot;; %2 the screen&apos;s width W in mm.</extracomment>
        <translation>N = %1 ηλεκτρόνια, W = %2 mm</translation>
    </message>
    <message>
        <source>N = 1 electron, W = %1 mm</source>
        <extracomment>Under the legend: what N and W in the curve&apos;s formula stand for now.</extracomment>
        <translation>N = 1 ηλεκτρόνιο, W = %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>N = %n electrons, W = %1 mm</source>
        <extracomment>Under the legend, for N other than one; %n is N, %1 the screen&apos;s width W in mm.</extracomment>
        <translation>
            <numerusform>N = %n ηλεκτρόνιο, W = %1 mm</numerusform>
            <numerusform>N = %n ηλεκτρόνια, W = %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>&amp;Αντιγραφή</translation>
    </message>
    <message>
        <source>Copies the plot to the clipboard as a picture</source>
        <translation>Αντιγράφει το διάγραμμα στο πρόχειρο ως εικόνα</translation>
    </message>
    <message>
        <source>&amp;Save plot…</source>
        <translation>Απο&amp;θήκευση εικόνας…</translation>
    </message>
    <message>
        <source>Saves the plot as a PNG picture</source>
        <translation>Αποθηκεύει το διάγραμμα ως εικόνα PNG</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Αποθήκευση &amp;δεδομένων…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts and the theory as a CSV table for a spreadsheet</source>
        <translation>Αποθηκεύει τα πλήθη των διαστημάτων και τη θεωρία ως πίνακα CSV για υπολογιστικό φύλλο</translation>
    </message>
    <message>
        <source>Remove &amp;reference</source>
        <extracomment>The reference is a histogram kept as an outline, to compare a later run against.</extracomment>
        <translation>Αφαίρεση ανα&amp;φοράς</translation>
    </message>
    <message>
        <source>Keep as &amp;reference</source>
        <translation>Διατήρηση ως ανα&amp;φορά</translation>
    </message>
    <message>
        <source>Removes the outline of the kept histogram</source>
        <translation>Αφαιρεί το περίγραμμα του ιστογράμματος που κρατήθηκε</translation>
    </message>
    <message>
        <source>Keeps the histogram as it stands as an outline, through Clear and changes of the setup, to compare the next run against</source>
        <translation>Κρατά το ιστόγραμμα όπως είναι ως περίγραμμα, που μένει και μετά το Σβήσε και τις αλλαγές της διάταξης, για σύγκριση με την επόμενη μέτρηση</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run.</extracomment>
        <translation>αναφορά: %1</translation>
    </message>
    <message>
        <source>no fringes (none expected)</source>
        <extracomment>The profile&apos;s headline, after the electron count, where the setup makes no fringes at all (a blocked beam, a which-way marker, a very large source).</extracomment>
        <translation>χωρίς κροσσούς (δεν αναμένονται)</translation>
    </message>
    <message>
        <source>no fringes detectable yet</source>
        <extracomment>The profile&apos;s headline, after the electron count, while the hits cannot yet be told from a screen without fringes.</extracomment>
        <translation>δεν ανιχνεύονται ακόμη κροσσοί</translation>
    </message>
    <message>
        <source>period %1 mm</source>
        <extracomment>The fringe period measured from the hits, with its standard error: &quot;3.45 ± 0.02&quot;; mm is millimetres. The distance from one bright fringe to the next on the screen.</extracomment>
        <translation>περίοδος %1 mm</translation>
    </message>
    <message>
        <source>Save data for s&amp;tudents…</source>
        <extracomment>On the plot&apos;s menu: the saved table without the answers, for a worksheet.</extracomment>
        <translation>Αποθήκευση για &amp;μαθητές…</translation>
    </message>
    <message>
        <source>Saves the bins&apos; counts alone, without the measured visibility and period, the theory or the setup, for a worksheet</source>
        <translation>Αποθηκεύει μόνο τα πλήθη των διαστημάτων, χωρίς τη μετρημένη ορατότητα και περίοδο, τη θεωρία ή τη διάταξη, για φύλλο εργασίας</translation>
    </message>
    <message>
        <source>reference: %1, scaled to %2</source>
        <extracomment>The legend&apos;s name for the outline of a histogram kept from an earlier run, drawn for the electrons on the screen now: &quot;reference: 20000 electrons, scaled to 20 electrons&quot;.</extracomment>
        <translation>αναφορά: %1, σε κλίμακα για %2</translation>
    </message>
    <message>
        <source>Re&amp;veal the answers</source>
        <extracomment>A button of the profile while &quot;Predict first&quot; hides the theory and the measured numbers: shows them again, in every window.</extracomment>
        <translation>Ε&amp;μφάνιση απαντήσεων</translation>
    </message>
</context>
<context>
    <name>TProjectorView</name>
    <message>
        <source>● Running</source>
        <extracomment>The projector view&apos;s running state, in large letters at the top right; keep the sign.</extracomment>
        <translation>● Σε λειτουργία</translation>
    </message>
    <message>
        <source>■ Stopped</source>
        <translation>■ Σταματημένο</translation>
    </message>
    <message>
        <source>Velmora — projector view</source>
        <extracomment>The projector view&apos;s title, which the task bar shows.</extracomment>
        <translation>Velmora — λειτουργία προβολέα</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Λειτουργία προβολέα</translation>
    </message>
</context>
<context>
    <name>TSetupPanel</name>
    <message>
        <source>Velmora — experiment setup</source>
        <translation>Velmora — πειραματική διάταξη</translation>
    </message>
    <message>
        <source>Beams</source>
        <extracomment>Which of the biprism&apos;s two beams reach the detection screen.</extracomment>
        <translation>Δέσμες</translation>
    </message>
    <message>
        <source>Biprism voltage</source>
        <extracomment>The voltage on the biprism&apos;s wire; a higher one bends the beams more.</extracomment>
        <translation>Τάση διπρίσματος</translation>
    </message>
    <message>
        <source>A higher voltage gives more fringes, closer together</source>
        <translation>Μεγαλύτερη τάση δίνει περισσότερους και πυκνότερους κροσσούς</translation>
    </message>
    <message>
        <source>Biprism &amp;voltage:</source>
        <extracomment>The form&apos;s label before the voltage&apos;s choices.</extracomment>
        <translation>&amp;Τάση διπρίσματος:</translation>
    </message>
    <message>
        <source>Coherence, by the source&apos;s size</source>
        <extracomment>How coherent the electrons are, set by the source&apos;s size.</extracomment>
        <translation>Συμφωνία (μέγεθος της πηγής)</translation>
    </message>
    <message>
        <source>A larger source washes the fringes out</source>
        <translation>Μεγαλύτερη πηγή σβήνει τους κροσσούς</translation>
    </message>
    <message>
        <source>&amp;Coherence:</source>
        <translation>&amp;Συμφωνία:</translation>
    </message>
    <message>
        <source>regular: the flux&apos;s count every tick (standard)</source>
        <extracomment>Arrivals at a steady beat: each timer tick brings the count the flux gives.</extracomment>
        <translation>κανονικοί: σε κάθε κύκλο όσα δίνει η ροή (τυπική ρύθμιση)</translation>
    </message>
    <message>
        <source>random: a Poisson process at the flux</source>
        <extracomment>Arrivals at random times, a Poisson process at the set flux.</extracomment>
        <translation>τυχαίοι: διαδικασία Poisson με τη ρυθμισμένη ροή</translation>
    </message>
    <message>
        <source>Arrival times</source>
        <extracomment>When the electrons arrive at the screen: at a steady beat or at random.</extracomment>
        <translation>Χρόνοι άφιξης</translation>
    </message>
    <message>
        <source>Random times show the electrons&apos; arrivals as chance</source>
        <translation>Οι τυχαίοι χρόνοι δείχνουν ότι οι αφίξεις των ηλεκτρονίων είναι θέμα τύχης</translation>
    </message>
    <message>
        <source>&amp;Arrival times:</source>
        <translation>&amp;Χρόνοι άφιξης:</translation>
    </message>
    <message>
        <source>&amp;Standard setup</source>
        <extracomment>Puts every choice back to the standard experiment.</extracomment>
        <translation>Τυ&amp;πική διάταξη</translation>
    </message>
    <message>
        <source>Both beams, the standard voltage and source, regular arrivals</source>
        <translation>Και οι δύο δέσμες, τυπική τάση και πηγή, κανονικές αφίξεις</translation>
    </message>
</context>
<context>
    <name>TVolumeMenu</name>
    <message>
        <source>Sou&amp;nd (no audio device)</source>
        <extracomment>Menu item, checked while each electron is heard as a click.</extracomment>
        <translation>&amp;Ήχος (καμία συσκευή ήχου)</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>&amp;Ήχος</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <extracomment>The screen menu&apos;s submenu with the loudness of the clicks.</extracomment>
        <translation>Έ&amp;νταση</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <extracomment>Items of the Volume submenu, from the softest to the loudest.</extracomment>
        <translation>&amp;Χαμηλή</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Μεσαία</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Δυνατή</translation>
    </message>
</context>
<context>
    <name>TeacherActions</name>
    <message>
        <source>&amp;Copy picture</source>
        <extracomment>Menu item: copies the picture of the detection screen to the clipboard.</extracomment>
        <translation>&amp;Αντιγραφή εικόνας</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>Απο&amp;θήκευση εικόνας…</translation>
    </message>
    <message>
        <source>Save picture for &amp;printing…</source>
        <extracomment>Menu item: saves the picture inverted (black dots on white) with a caption.</extracomment>
        <translation>Αποθήκευση εικόνας για &amp;εκτύπωση…</translation>
    </message>
    <message>
        <source>&amp;Experiment setup…</source>
        <extracomment>Menu item: opens the panel that chooses the beams, the biprism voltage, the source&apos;s coherence and the arrival times.</extracomment>
        <translation>&amp;Πειραματική διάταξη…</translation>
    </message>
    <message>
        <source>&amp;Intensity profile</source>
        <extracomment>Menu item: opens the window with the histogram of the hits across the screen.</extracomment>
        <translation>&amp;Κατανομή έντασης</translation>
    </message>
    <message>
        <source>&amp;Build-up series…</source>
        <extracomment>Menu item: pictures of one screen at growing electron counts.</extracomment>
        <translation>&amp;Σειρά στιγμιοτύπων…</translation>
    </message>
    <message>
        <source>Projector &amp;view</source>
        <extracomment>Menu item: the detection screen full screen, for a projector.</extracomment>
        <translation>&amp;Λειτουργία προβολέα</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Σ&amp;χετικά με το Velmora</translation>
    </message>
    <message>
        <source>Picture &amp;type</source>
        <extracomment>Submenu, and the build-up series dialog&apos;s choice: whether the pictures show the dots as the screen does, or the exposure, each pixel as bright as the electrons that hit it.</extracomment>
        <translation>Τύπ&amp;ος εικόνας</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <extracomment>A picture&apos;s look: a white dot for each electron, as the screen shows them.</extracomment>
        <translation>&amp;Κουκκίδες</translation>
    </message>
    <message>
        <source>E&amp;xposure</source>
        <extracomment>A picture&apos;s look: each pixel as bright as the electrons that hit it, as on a film.</extracomment>
        <translation>Έκ&amp;θεση</translation>
    </message>
    <message>
        <source>Predict &amp;first</source>
        <extracomment>Menu item, a switch: hides the theory curve, the measured numbers and the teacher&apos;s notes so that the students predict the pattern before they see the answers.</extracomment>
        <translation>Πρώτα πρόβλε&amp;ψη</translation>
    </message>
    <message>
        <source>Reveal the ans&amp;wers</source>
        <extracomment>Menu item: shows again everything &quot;Predict first&quot; hides, in every window.</extracomment>
        <translation>Ε&amp;μφάνιση απαντήσεων</translation>
    </message>
</context>
<context>
    <name>TeacherNotes</name>
    <message>
        <source>&lt;h3&gt;Notes for the teacher&lt;/h3&gt;&lt;p&gt;The answers to the questions &lt;i&gt;For the class&lt;/i&gt; on the Help page, with the numbers behind them. The Help page itself gives no answers, so it can be shown or handed out to the students as it is.&lt;/p&gt;&lt;h4&gt;The numbers of the standard experiment&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe periods across its %12 mm.&lt;/li&gt;&lt;li&gt;Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average number of electrons; one beam alone gives %16 times the average everywhere.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;One beam blocked&lt;/h4&gt;&lt;p&gt;Fewer. With one beam a dark stripe gets %16 times the average, with both beams only %15 times, while a bright stripe gets %14 times. Opening the second path takes electrons away from the dark stripes and brings them to the bright ones; over the whole screen twice as many arrive. It is the two waves that add, not the two beams&apos; counts: the chance of a hit follows the square of their sum.&lt;/p&gt;&lt;h4&gt;Which way?&lt;/h4&gt;&lt;p&gt;The paths can now be told apart. Nothing stops or slows the electrons, but each one carries a record of the side it passed, and paths that can be told apart do not interfere, whether or not anyone reads the record. The two beams&apos; counts then simply add: %16 + %16 times the average everywhere, all the electrons and no fringes.&lt;/p&gt;&lt;h4&gt;The biprism voltage&lt;/h4&gt;&lt;p&gt;Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing is %21 mm, %22 periods.&lt;/p&gt;&lt;h4&gt;Coherence: the source&apos;s size&lt;/h4&gt;&lt;p&gt;No. The source sets the visibility, not the number of electrons: every electron lands by the same washed-out pattern. More electrons only measure the visibility more precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it ten times smaller. Where the source washes the fringes out altogether, the profile says that none are expected.&lt;/p&gt;&lt;h4&gt;Random arrival times&lt;/h4&gt;&lt;p&gt;Where an electron lands depends only on its own wave, not on when it comes or on the others: there is only one in the apparatus at a time, so each interferes only with itself. Regular or random, the same pattern builds up. At random times the number in one second follows a Poisson distribution, on average the flux and spread by about its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between electrons last 1 s on average.&lt;/p&gt;</source>
        <extracomment>The help&apos;s page for the teacher, in HTML: the answers to the questions &quot;For the class&quot; of the help&apos;s sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the screen in mm, %11 the number of fringes, %12 the screen&apos;s width in mm, %13 the visibility, %14 and %15 a bright and a dark stripe&apos;s share of the average, %16 one beam&apos;s share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage, %21 and %22 the spacing and fringes at half the voltage.</extracomment>
        <translation>&lt;h3&gt;Σημειώσεις για τον καθηγητή&lt;/h3&gt;&lt;p&gt;Οι απαντήσεις στις ερωτήσεις &lt;i&gt;Ερώτηση για την τάξη&lt;/i&gt; της σελίδας Βοήθεια, με τους αριθμούς πίσω από αυτές. Η σελίδα Βοήθεια δεν δίνει απαντήσεις, οπότε μπορεί να δειχθεί ή να μοιραστεί στους μαθητές όπως είναι.&lt;/p&gt;&lt;h4&gt;Οι αριθμοί του τυπικού πειράματος&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;Ηλεκτρόνια %1 keV: p·c = %2 keV, λ = h/p = %3 pm.&lt;/li&gt;&lt;li&gt;Πηγή–δίπρισμα %4 mm, κάθε δέσμη εκτρέπεται κατά %5 µrad, νοητές πηγές σε απόσταση d = %6 µm, L = %7 mm· λ·L/d = %8 µm, μεγέθυνση %9 φορές: %10 mm στην οθόνη, %11 περίοδοι κροσσών στα %12 mm της.&lt;/li&gt;&lt;li&gt;Ορατότητα %13: ένας φωτεινός κροσσός δέχεται %14 φορές και ένας σκοτεινός %15 φορές τον μέσο αριθμό ηλεκτρονίων· μία δέσμη μόνη της δίνει παντού %16 φορές τον μέσο όρο.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Μία δέσμη φραγμένη&lt;/h4&gt;&lt;p&gt;Λιγότερα. Με μία δέσμη ένας σκοτεινός κροσσός δέχεται %16 φορές τον μέσο όρο, με τις δύο μόνο %15 φορές, ενώ ένας φωτεινός κροσσός %14 φορές. Το άνοιγμα της δεύτερης διαδρομής παίρνει ηλεκτρόνια από τους σκοτεινούς κροσσούς και τα φέρνει στους φωτεινούς· σε όλη την οθόνη φτάνουν διπλάσια. Προστίθενται τα δύο κύματα, όχι οι μετρήσεις των δύο δεσμών: η πιθανότητα πρόσκρουσης ακολουθεί το τετράγωνο του αθροίσματός τους.&lt;/p&gt;&lt;h4&gt;Ποια διαδρομή;&lt;/h4&gt;&lt;p&gt;Οι διαδρομές τώρα ξεχωρίζουν. Τίποτα δεν σταματά ούτε επιβραδύνει τα ηλεκτρόνια, αλλά καθένα φέρει μια καταγραφή της πλευράς από την οποία πέρασε, και διαδρομές που ξεχωρίζουν δεν συμβάλλουν, είτε διαβάσει κανείς την καταγραφή είτε όχι. Οι μετρήσεις των δύο δεσμών τότε απλώς προστίθενται: %16 + %16 φορές τον μέσο όρο παντού, όλα τα ηλεκτρόνια και κανένας κροσσός.&lt;/p&gt;&lt;h4&gt;Η τάση του διπρίσματος&lt;/h4&gt;&lt;p&gt;Στο μισό. Στη διπλάσια τάση κάθε δέσμη εκτρέπεται κατά %17 µrad, οι νοητές πηγές απέχουν %18 µm και η απόσταση λ·L/d υποδιπλασιάζεται: %19 mm στην οθόνη αντί για %10 mm, %20 περίοδοι αντί για %11. Στη μισή τάση η απόσταση είναι %21 mm, %22 περίοδοι.&lt;/p&gt;&lt;h4&gt;Συμφωνία: το μέγεθος της πηγής&lt;/h4&gt;&lt;p&gt;Όχι. Την ορατότητα την καθορίζει η πηγή, όχι ο αριθμός των ηλεκτρονίων: κάθε ηλεκτρόνιο πέφτει σύμφωνα με την ίδια θολή εικόνα. Περισσότερα ηλεκτρόνια απλώς μετρούν την ορατότητα με μεγαλύτερη ακρίβεια· το σφάλμα της μειώνεται ως 1/√N, άρα εκατό φορές περισσότερα ηλεκτρόνια το κάνουν δέκα φορές μικρότερο. Όταν η πηγή σβήνει εντελώς τους κροσσούς, η κατανομή αναφέρει ότι δεν αναμένεται κανένας.&lt;/p&gt;&lt;h4&gt;Τυχαίοι χρόνοι άφιξης&lt;/h4&gt;&lt;p&gt;Το πού πέφτει ένα ηλεκτρόνιο εξαρτάται μόνο από το δικό του κύμα, όχι από το πότε έρχεται ούτε από τα άλλα: στη συσκευή υπάρχει πάντα μόνο ένα, άρα καθένα συμβάλλει μόνο με τον εαυτό του. Κανονικοί ή τυχαίοι οι χρόνοι, σχηματίζεται η ίδια εικόνα. Με τυχαίους χρόνους ο αριθμός σε ένα δευτερόλεπτο ακολουθεί κατανομή Poisson: κατά μέσο όρο ίσος με τη ροή, με διασπορά περίπου την τετραγωνική της ρίζα (σε ροή 100, περίπου 100 ± 10)· σε ροή 1 οι παύσεις ανάμεσα στα ηλεκτρόνια διαρκούν κατά μέσο όρο 1 s.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>the pages could not be made</source>
        <translation>δεν ήταν δυνατή η δημιουργία των σελίδων</translation>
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
        <translation>Δεν ήταν δυνατή η αποθήκευση του PDF ως %1: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <extracomment>An error box&apos;s text: %1 is the reason printing failed.</extracomment>
        <translation>Δεν ήταν δυνατή η εκτύπωση: %1</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <extracomment>Menu item and button: a submenu of paper sizes follows.</extracomment>
        <translation>Αποθήκευση ως P&amp;DF</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <extracomment>Menu item and button: prints through the system&apos;s print dialog.</extracomment>
        <translation>Εκ&amp;τύπωση…</translation>
    </message>
</context>
</TS>
