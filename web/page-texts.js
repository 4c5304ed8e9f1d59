// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own texts, those it shows before or without the program, in the languages the
// program speaks (translations/velmora_*.ts): the first of the browser's languages that has
// them, else English. A new text is a new key with all thirteen.
"use strict";
const kPageTexts = {
  // Chromium refuses a page's fetches from file:// (a USB stick, a download folder).
  fromFile: {
    en: "This browser cannot start Velmora from a file, such as one on a USB stick. Open it " +
        "through a web server instead (the school's web space, for one), or open this file in " +
        "Firefox, which runs it from a file.",
    cs: "Tento prohlížeč nemůže spustit program Velmora ze souboru, například z flash disku. " +
        "Otevřete ho přes webový server (třeba webový prostor školy), nebo tento soubor " +
        "otevřete ve Firefoxu, který ho spustí i ze souboru.",
    de: "Dieser Browser kann Velmora nicht aus einer Datei starten, etwa von einem USB-Stick. " +
        "Öffnen Sie die Seite über einen Webserver (zum Beispiel den Webspace der Schule) oder " +
        "öffnen Sie diese Datei in Firefox, der sie auch aus einer Datei startet.",
    el: "Αυτό το πρόγραμμα περιήγησης δεν μπορεί να ξεκινήσει το Velmora από αρχείο, π.χ. από " +
        "ένα USB stick. Ανοίξτε τη σελίδα μέσω ενός διακομιστή ιστού (για παράδειγμα του " +
        "ιστοχώρου του σχολείου) ή ανοίξτε αυτό το αρχείο στον Firefox, που το εκτελεί και από αρχείο.",
    es: "Este navegador no puede iniciar Velmora desde un archivo, por ejemplo de una memoria " +
        "USB. Ábralo a través de un servidor web (el espacio web del centro, por ejemplo) o abra " +
        "este archivo en Firefox, que lo ejecuta desde un archivo.",
    fr: "Ce navigateur ne peut pas lancer Velmora depuis un fichier, par exemple sur une clé " +
        "USB. Ouvrez la page par un serveur web (l’espace web de l’établissement, par exemple), " +
        "ou ouvrez ce fichier dans Firefox, qui le lance depuis un fichier.",
    it: "Questo browser non può avviare Velmora da un file, per esempio da una chiavetta USB. " +
        "Apritelo tramite un server web (per esempio lo spazio web della scuola), oppure aprite " +
        "questo file in Firefox, che lo avvia da un file.",
    nl: "Deze browser kan Velmora niet vanuit een bestand starten, bijvoorbeeld van een " +
        "USB-stick. Open de pagina via een webserver (bijvoorbeeld de webruimte van de school), " +
        "of open dit bestand in Firefox, dat het vanuit een bestand start.",
    pl: "Ta przeglądarka nie może uruchomić programu Velmora z pliku, na przykład z pendrive’a. " +
        "Otwórz stronę przez serwer WWW (na przykład szkolny), albo otwórz ten plik w " +
        "przeglądarce Firefox, która uruchamia go z pliku.",
    pt: "Este navegador não consegue iniciar o Velmora a partir de um arquivo, por exemplo de " +
        "um pendrive. Abra a página por um servidor web (o espaço web da escola, por exemplo) " +
        "ou abra este arquivo no Firefox, que o executa a partir de um arquivo.",
    ru: "Этот браузер не может запустить Velmora из файла, например с USB-флешки. Откройте " +
        "страницу через веб-сервер (например, школьный сайт) или откройте этот файл в Firefox, " +
        "который запускает его из файла.",
    tr: "Bu tarayıcı Velmora'yı bir dosyadan, örneğin bir USB bellekten başlatamaz. Sayfayı " +
        "bir web sunucusu üzerinden açın (örneğin okulun web alanı) ya da bu dosyayı, dosyadan " +
        "da çalıştıran Firefox ile açın.",
    uk: "Цей браузер не може запустити Velmora з файлу, наприклад з USB-флешки. Відкрийте " +
        "сторінку через вебсервер (наприклад, шкільний сайт) або відкрийте цей файл у Firefox, " +
        "який запускає його з файлу.",
  },
};

// The text Key in the browser's language: "pt-BR" finds pt, "de-AT" de.
function pageText(key) {
  const texts = kPageTexts[key];
  for (const language of navigator.languages || [navigator.language]) {
    const code = String(language || "").toLowerCase();
    if (texts[code]) return texts[code];
    const base = code.split("-")[0];
    if (texts[base]) return texts[base];
  }
  return texts.en;
}
