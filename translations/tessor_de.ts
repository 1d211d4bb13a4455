<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AacConversion</name>
    <message>
        <source>Audio conversion failed</source>
        <translation>Audioumwandlung fehlgeschlagen</translation>
    </message>
    <message>
        <source>choose an audio mode other than AAC</source>
        <translation>wählen Sie einen anderen Audiomodus als AAC</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>er ist abgestürzt</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>er endete mit Status %1</translation>
    </message>
    <message>
        <source>The audio converter %1 could not convert %2 (%3)%4</source>
        <translation type="vanished">Der Audiokonverter %1 konnte %2 nicht umwandeln (%3)%4</translation>
    </message>
    <message>
        <source>The disk holding %1 is full. Make room there, or set TMPDIR to a folder on a disk with more room and start Tessor again; then encode again.</source>
        <translation>Das Laufwerk mit %1 ist voll. Schaffen Sie dort Platz oder setzen Sie TMPDIR auf einen Ordner auf einem Laufwerk mit mehr Platz und starten Sie Tessor neu; kodieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1 was stopped from outside Tessor, not by anything in the audio source (the system may stop programs when memory runs short). Encode again, or %2.</source>
        <translation>%1 wurde von außerhalb von Tessor beendet, nicht durch etwas in der Audioquelle (das System kann Programme beenden, wenn der Arbeitsspeicher knapp wird). Kodieren Sie erneut, oder %2.</translation>
    </message>
    <message>
        <source>Choose another audio source, or %1.</source>
        <translation>Wählen Sie eine andere Audioquelle, oder %1.</translation>
    </message>
    <message>
        <source>The audio converter avconv is missing from Tessor&apos;s helper programs in %1. Reinstall Tessor, or %2.</source>
        <translation>Der Audiokonverter avconv fehlt unter den Hilfsprogrammen von Tessor in %1. Installieren Sie Tessor neu, oder %2.</translation>
    </message>
    <message>
        <source>No program named afconvert was found on the PATH or among Tessor&apos;s helper programs in %1. Install afconvert, or %2.</source>
        <translation>Weder im PATH noch unter den Hilfsprogrammen von Tessor in %1 wurde ein Programm namens afconvert gefunden. Installieren Sie afconvert, oder %2.</translation>
    </message>
    <message>
        <source>The temporary file could not be created in %1: %2. Make room there, or set TMPDIR to a writable directory and start Tessor again.</source>
        <translation>Die temporäre Datei konnte in %1 nicht angelegt werden: %2. Schaffen Sie dort Platz oder setzen Sie TMPDIR auf einen beschreibbaren Ordner und starten Sie Tessor neu.</translation>
    </message>
    <message>
        <source>Audio conversion pass 1...
</source>
        <translation>Audioumwandlung, Durchgang 1...
</translation>
    </message>
    <message>
        <source>Pass 1 complete!
</source>
        <translation>Durchgang 1 abgeschlossen!
</translation>
    </message>
    <message>
        <source>Audio conversion pass 2...</source>
        <translation>Audioumwandlung, Durchgang 2...</translation>
    </message>
    <message>
        <source>Audio encoding complete!</source>
        <translation>Audiokodierung abgeschlossen!</translation>
    </message>
    <message>
        <source>The audio converter %1 could not be started: %2. Reinstall it, or %3.</source>
        <translation>Der Audiokonverter %1 konnte nicht gestartet werden: %2. Installieren Sie ihn neu, oder %3.</translation>
    </message>
    <message>
        <source>Audio track %1:</source>
        <translation>Audiospur %1:</translation>
    </message>
    <message>
        <source>The audio converter %1 could not convert %2 (%3).</source>
        <extracomment>%1 is the converter, %2 the audio source, %3 how it ended (&quot;it crashed&quot;)</extracomment>
        <translation>Der Audiokonverter %1 konnte %2 nicht umwandeln (%3).</translation>
    </message>
    <message>
        <source>The audio converter %1 could not convert %2 (%3):
%4</source>
        <extracomment>%1 is the converter, %2 the audio source, %3 how it ended (&quot;it crashed&quot;), %4 the converter&apos;s last lines, as it wrote them</extracomment>
        <translation>Der Audiokonverter %1 konnte %2 nicht umwandeln (%3):
%4</translation>
    </message>
</context>
<context>
    <name>AacTracks</name>
    <message>
        <source>Audio conversion failed</source>
        <translation>Audioumwandlung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The audio tracks of %1 could not be read: %2

Keep only the first audio track (Adjust Tracks…), or choose an audio mode other than AAC.</source>
        <translation>Die Audiospuren von %1 konnten nicht gelesen werden: %2

Behalten Sie nur die erste Audiospur („Spuren …“), oder wählen Sie einen anderen Audiomodus als AAC.</translation>
    </message>
</context>
<context>
    <name>AfterQueue</name>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Quit Tessor</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Tessor will quit</source>
        <translation>Tessor wird beendet</translation>
    </message>
    <message>
        <source>The computer will suspend</source>
        <translation>Der Rechner geht in Bereitschaft</translation>
    </message>
    <message>
        <source>The computer will power off</source>
        <translation>Der Rechner wird ausgeschaltet</translation>
    </message>
    <message>
        <source>The queue is done. %1 in 1 second.</source>
        <extracomment>%1 is what follows: &quot;Tessor will quit&quot;, &quot;The computer will suspend&quot;, ...</extracomment>
        <translation>Die Warteschlange ist abgearbeitet. In 1 Sekunde: %1.</translation>
    </message>
    <message>
        <source>The queue is done. %1 in %2 seconds.</source>
        <translation>Die Warteschlange ist abgearbeitet. In %2 Sekunden: %1.</translation>
    </message>
    <message>
        <source>Tessor — Queue Done</source>
        <translation>Tessor – Warteschlange abgearbeitet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Suspending the computer…</source>
        <translation>Der Rechner geht in Bereitschaft …</translation>
    </message>
    <message>
        <source>Powering off the computer…</source>
        <translation>Der Rechner wird ausgeschaltet …</translation>
    </message>
    <message>
        <source>The computer could not be suspended: %1. Tessor did nothing else.</source>
        <translation>Der Rechner konnte nicht in Bereitschaft versetzt werden: %1. Tessor hat sonst nichts unternommen.</translation>
    </message>
    <message>
        <source>The computer could not be powered off: %1. Tessor did nothing else.</source>
        <translation>Der Rechner konnte nicht ausgeschaltet werden: %1. Tessor hat sonst nichts unternommen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AudioQualityTitles</name>
    <message>
        <source>Lowest</source>
        <translation>Niedrigste</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>0 (best)</source>
        <translation>0 (beste)</translation>
    </message>
    <message>
        <source>9 (smallest)</source>
        <translation>9 (kleinste)</translation>
    </message>
</context>
<context>
    <name>AudioTemporaryFiles</name>
    <message>
        <source>no unused name was found</source>
        <translation>es wurde kein unbenutzter Name gefunden</translation>
    </message>
</context>
<context>
    <name>BatchIntake</name>
    <message>
        <source>not looked at: cancelled</source>
        <translation>nicht untersucht: abgebrochen</translation>
    </message>
    <message>
        <source>not found, or not a file</source>
        <translation>nicht gefunden oder keine Datei</translation>
    </message>
    <message>
        <source>%1 is the destination of %2, added just before</source>
        <translation>%1 ist das Ziel von %2, das kurz zuvor hinzugefügt wurde</translation>
    </message>
    <message>
        <source>%1 exists; Tessor does not replace it without asking</source>
        <translation>%1 existiert bereits; Tessor ersetzt die Datei nicht ohne Nachfrage</translation>
    </message>
    <message>
        <source>its destination would be the source itself</source>
        <translation>ihr Ziel wäre die Quelle selbst</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Added %1 of %2 files to the queue</source>
        <translation>%1 von %2 Dateien zur Warteschlange hinzugefügt</translation>
    </message>
    <message>
        <source>• other files, not videos by their names (pictures, subtitles, notes...): %1</source>
        <translation>• andere Dateien, dem Namen nach keine Videos (Bilder, Untertitel, Notizen …): %1</translation>
    </message>
    <message>
        <source>Added:
</source>
        <translation>Hinzugefügt:
</translation>
    </message>
    <message>
        <source>Skipped:
</source>
        <translation>Übersprungen:
</translation>
    </message>
    <message>
        <source>The encoded files go to %1.</source>
        <translation>Die kodierten Dateien kommen nach %1.</translation>
    </message>
    <message>
        <source>• %1: %2</source>
        <extracomment>A file left out: its name, and why</extracomment>
        <translation>• %1: %2</translation>
    </message>
    <message>
        <source>• %1/: %2</source>
        <extracomment>A folder left out: its name, and why</extracomment>
        <translation>• %1/: %2</translation>
    </message>
</context>
<context>
    <name>ColourFacts</name>
    <message>
        <source>%1-bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>HDR10 (BT.2020, PQ)</source>
        <translation>HDR10 (BT.2020, PQ)</translation>
    </message>
    <message>
        <source>HLG (BT.2020, HLG)</source>
        <translation>HLG (BT.2020, HLG)</translation>
    </message>
    <message>
        <source>full range</source>
        <translation>voller Wertebereich</translation>
    </message>
</context>
<context>
    <name>ColourOptions</name>
    <message>
        <source>The encode settings&apos; &quot;%1&quot; must be 8 or 10.</source>
        <translation>In den Kodiereinstellungen muss „%1“ 8 oder 10 sein.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>Baseline has no 10-bit</source>
        <translation>Baseline kennt kein 10 Bit</translation>
    </message>
    <message>
        <source>The Baseline profile (for old phones) can only hold 8-bit video. Choose 8-bit depth, or another compatibility setting for 10-bit.</source>
        <translation>Das Baseline-Profil (für alte Handys) kann nur 8-Bit-Video enthalten. Wählen Sie die Tiefe 8 Bit oder für 10 Bit eine andere Kompatibilität.</translation>
    </message>
    <message>
        <source>This source is %1. Encoded in 8 bits, the picture will look washed out: Tessor does not tone-map. Choose 10-bit depth to keep its HDR picture.</source>
        <translation>Diese Quelle: %1. In 8 Bit kodiert, wird das Bild ausgewaschen aussehen: Tessor führt kein Tone-Mapping durch. Wählen Sie die Tiefe 10 Bit, um das HDR-Bild zu erhalten.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>one file at a time, %1 were given</source>
        <translation>nur eine Datei auf einmal, %1 wurden angegeben</translation>
    </message>
    <message>
        <source>Usage: tessor [FILE]
       tessor encode [options] SOURCE   (without a window: tessor encode --help)
       tessor queue list|add|run|export (the saved queue: tessor queue --help)
       tessor watch [add|list|remove]   (watched folders: tessor watch --help)
Encode videos to H.264 with x264.

FILE is taken as the source video, exactly as if it had been chosen with the
source&apos;s Choose... button: it is probed, the form is filled and a destination
is proposed. It may be a path or a file:// address.

Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit
  --             take what follows as FILE even if it starts with &apos;-&apos;
</source>
        <translation type="vanished">Aufruf: tessor [FILE]
        tessor encode [Optionen] SOURCE  (ohne Fenster: tessor encode --help)
        tessor queue list|add|run|export (die gespeicherte Warteschlange: tessor queue --help)
        tessor watch [add|list|remove]  (überwachte Ordner: tessor watch --help)
Videos mit x264 nach H.264 kodieren.

FILE wird als Quellvideo genommen, genau so, als wäre es mit dem Knopf
„Wählen …“ der Quelle gewählt worden: Es wird untersucht, das Formular wird
ausgefüllt und ein Ziel vorgeschlagen. FILE kann ein Pfad oder eine
file://-Adresse sein.

Optionen:
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
  --             das Folgende als FILE nehmen, auch wenn es mit „-“ beginnt
</translation>
    </message>
    <message>
        <source>Usage: tessor [FILE]
       tessor encode [options] SOURCE   (without a window: tessor encode --help)
       tessor estimate [options] SOURCE (size and time first: tessor estimate --help)
       tessor queue list|add|run|export (the saved queue: tessor queue --help)
       tessor watch [add|list|remove]   (watched folders: tessor watch --help)
Encode videos to H.264 with x264.

FILE is taken as the source video, exactly as if it had been chosen with the
source&apos;s Choose... button: it is probed, the form is filled and a destination
is proposed. It may be a path or a file:// address.

Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit
  --             take what follows as FILE even if it starts with &apos;-&apos;
</source>
        <translation>Aufruf: tessor [FILE]
        tessor encode [Optionen] SOURCE   (ohne Fenster: tessor encode --help)
        tessor estimate [Optionen] SOURCE (erst Größe und Zeit: tessor estimate --help)
        tessor queue list|add|run|export  (die gespeicherte Warteschlange: tessor queue --help)
        tessor watch [add|list|remove]    (überwachte Ordner: tessor watch --help)
Videos mit x264 nach H.264 kodieren.

FILE wird als Quellvideo genommen, genau so, als wäre es mit dem Knopf
„Wählen …“ der Quelle gewählt worden: Es wird untersucht, das Formular wird
ausgefüllt und ein Ziel vorgeschlagen. FILE kann ein Pfad oder eine
file://-Adresse sein.

Optionen:
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
  --             das Folgende als FILE nehmen, auch wenn es mit „-“ beginnt
</translation>
    </message>
</context>
<context>
    <name>CommandLineFront</name>
    <message>
        <source>tessor: Standard output could not be written (%1).
</source>
        <translation>tessor: Die Standardausgabe konnte nicht geschrieben werden (%1).
</translation>
    </message>
</context>
<context>
    <name>CropDetection</name>
    <message>
        <source>Tessor&apos;s ffmpeg helper is missing from its installation. Install Tessor again, or choose a custom crop.</source>
        <translation type="vanished">Das ffmpeg-Hilfsprogramm fehlt in der Installation von Tessor. Installieren Sie Tessor erneut oder wählen Sie einen eigenen Zuschnitt.</translation>
    </message>
    <message>
        <source>ffmpeg could not start: %1</source>
        <translation type="vanished">ffmpeg konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>ffmpeg could not read the source&apos;s picture: %1</source>
        <translation type="vanished">ffmpeg konnte das Bild der Quelle nicht lesen: %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation type="vanished">Exit-Status %1</translation>
    </message>
    <message>
        <source>ffmpeg found no picture to look at in the source.</source>
        <translation>ffmpeg hat in der Quelle kein Bild zum Untersuchen gefunden.</translation>
    </message>
    <message>
        <source>The automatic crop found nothing to crop: %1 The picture is encoded uncropped.
</source>
        <translation>Der automatische Zuschnitt hat nichts zum Abschneiden gefunden: %1 Das Bild wird ohne Zuschnitt kodiert.
</translation>
    </message>
</context>
<context>
    <name>DepthSection</name>
    <message>
        <source>--output-depth: 10-bit (High 10) keeps a 10-bit or HDR source&apos;s picture and shows less banding; 8-bit plays everywhere</source>
        <translation>--output-depth: 10 Bit (High 10) erhält das Bild einer 10-Bit- oder HDR-Quelle und zeigt weniger Farbstufen; 8 Bit lässt sich überall abspielen</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Source picture</source>
        <translation>Quellbild</translation>
    </message>
    <message>
        <source>The Baseline profile (for old phones) can only hold 8-bit video. Choose another compatibility setting first to encode in 10 bits.</source>
        <translation>Das Baseline-Profil (für alte Handys) kann nur 8-Bit-Video enthalten. Wählen Sie zuerst eine andere Kompatibilität, um in 10 Bit zu kodieren.</translation>
    </message>
    <message>
        <source>The Baseline profile (for old phones) can only hold 8-bit video, and the depth is 10-bit. Choose 8-bit depth first to use Baseline.</source>
        <translation>Das Baseline-Profil (für alte Handys) kann nur 8-Bit-Video enthalten, und die Tiefe ist 10 Bit. Wählen Sie zuerst die Tiefe 8 Bit, um Baseline zu verwenden.</translation>
    </message>
    <message>
        <source>10-bit proposed for HDR</source>
        <translation>10 Bit für HDR vorgeschlagen</translation>
    </message>
    <message>
        <source>10-bit proposed to keep it</source>
        <translation>10 Bit vorgeschlagen, um es zu erhalten</translation>
    </message>
    <message>
        <source>8 bits will wash it out</source>
        <translation>in 8 Bit wirkt es ausgewaschen</translation>
    </message>
    <message>
        <source>8-bit: Baseline has no 10-bit</source>
        <translation>8 Bit: Baseline kennt kein 10 Bit</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Source picture: %1</source>
        <translation>Quellbild: %1</translation>
    </message>
    <message>
        <source>The source&apos;s picture as its file describes it; Tessor keeps its colour description in the encode, and does not tone-map</source>
        <translation>Das Bild der Quelle, wie seine Datei es beschreibt; Tessor übernimmt seine Farbbeschreibung in die Kodierung und führt kein Tone-Mapping durch</translation>
    </message>
    <message>
        <source>The picture will look washed out</source>
        <translation>Das Bild wird ausgewaschen aussehen</translation>
    </message>
    <message>
        <source>Encode in 8 bits anyway?</source>
        <translation>Trotzdem in 8 Bit kodieren?</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Tessor&apos;s settings could not be read</source>
        <translation>Die Einstellungen von Tessor konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: %2. Tessor moved the file, unchanged, to %3 and starts a new one: the folders the file panels open in and the window&apos;s place are remembered again from now on.</source>
        <translation>%1: %2. Tessor hat die Datei unverändert nach %3 verschoben und beginnt eine neue: Die Ordner, in denen sich die Dateidialoge öffnen, und die Position des Fensters werden ab jetzt wieder gemerkt.</translation>
    </message>
    <message>
        <source>%1: %2. Tessor could not move it aside either, so it leaves the file as it is and remembers no folders or window place this time. Make the file readable, or move it away, and start Tessor again.</source>
        <translation>%1: %2. Tessor konnte sie auch nicht beiseiteschieben, lässt die Datei daher, wie sie ist, und merkt sich diesmal weder Ordner noch Fensterposition. Machen Sie die Datei lesbar oder verschieben Sie sie, und starten Sie Tessor neu.</translation>
    </message>
</context>
<context>
    <name>DestinationClaim</name>
    <message>
        <source>%1 is being written by another Tessor job (process %2). Choose another destination, or start this job again once that one has ended.</source>
        <translation>%1 wird von einem anderen Tessor-Auftrag geschrieben (Prozess %2). Wählen Sie ein anderes Ziel oder starten Sie diesen Auftrag erneut, wenn jener beendet ist.</translation>
    </message>
    <message>
        <source>%1 is being written by another Tessor job. Choose another destination, or start this job again once that one has ended.</source>
        <translation>%1 wird von einem anderen Tessor-Auftrag geschrieben. Wählen Sie ein anderes Ziel oder starten Sie diesen Auftrag erneut, wenn jener beendet ist.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Tessor presets (*.json)</source>
        <translation>Tessor-Presets (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose the source video</source>
        <translation>Quellvideo wählen</translation>
    </message>
    <message>
        <source>Choose the audio source</source>
        <translation>Audioquelle wählen</translation>
    </message>
    <message>
        <source>Save the encoded video as</source>
        <translation>Kodiertes Video speichern unter</translation>
    </message>
    <message>
        <source>Save the job&apos;s log as</source>
        <translation>Protokoll des Auftrags speichern unter</translation>
    </message>
    <message>
        <source>Choose the videos to add to the queue</source>
        <translation>Videos für die Warteschlange wählen</translation>
    </message>
    <message>
        <source>Choose the folder for the encoded videos</source>
        <translation>Ordner für die kodierten Videos wählen</translation>
    </message>
    <message>
        <source>Choose a preset file</source>
        <translation>Preset-Datei wählen</translation>
    </message>
    <message>
        <source>Export the preset as</source>
        <translation>Preset exportieren unter</translation>
    </message>
    <message>
        <source>Export the queue as</source>
        <translation>Warteschlange exportieren unter</translation>
    </message>
    <message>
        <source>Choose a folder of videos to add to the queue</source>
        <translation>Ordner mit Videos für die Warteschlange wählen</translation>
    </message>
    <message>
        <source>Tessor queues (*.json)</source>
        <translation>Tessor-Warteschlangen (*.json)</translation>
    </message>
    <message>
        <source>Choose the subtitles to burn in</source>
        <translation>Einzubrennende Untertitel wählen</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.ass *.ssa *.vtt)</source>
        <translation>Untertitel (*.srt *.ass *.ssa *.vtt)</translation>
    </message>
</context>
<context>
    <name>EarlyEnd</name>
    <message>
        <source>Done, but the source ended early: %1 of %2 frames</source>
        <translation>Fertig, aber die Quelle endete vorzeitig: %1 von %2 Bildern</translation>
    </message>
</context>
<context>
    <name>EncodeChecks</name>
    <message>
        <source>No source file</source>
        <translation>Keine Quelldatei</translation>
    </message>
    <message>
        <source>You have not selected a source file.</source>
        <translation>Sie haben keine Quelldatei ausgewählt.</translation>
    </message>
    <message>
        <source>Source File Not Found</source>
        <translation>Quelldatei nicht gefunden</translation>
    </message>
    <message>
        <source>The source file could not be found.</source>
        <translation>Die Quelldatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No destination file</source>
        <translation>Keine Zieldatei</translation>
    </message>
    <message>
        <source>You have not chosen a destination file.</source>
        <translation>Sie haben keine Zieldatei gewählt.</translation>
    </message>
    <message>
        <source>Invalid destination filename</source>
        <translation>Ungültiger Zieldateiname</translation>
    </message>
    <message>
        <source>Destination filename must end in .mkv or .mp4</source>
        <translation>Der Zieldateiname muss auf .mkv oder .mp4 enden</translation>
    </message>
    <message>
        <source>Destination is a folder</source>
        <translation>Das Ziel ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file. Choose a file name for the destination, ending in .mkv or .mp4.</source>
        <translation>%1 ist ein Ordner, keine Datei. Wählen Sie als Ziel einen Dateinamen, der auf .mkv oder .mp4 endet.</translation>
    </message>
    <message>
        <source>Invalid destination file</source>
        <translation>Ungültige Zieldatei</translation>
    </message>
    <message>
        <source>The destination is one of the source files. Choose another destination.</source>
        <translation>Das Ziel ist eine der Quelldateien. Wählen Sie ein anderes Ziel.</translation>
    </message>
    <message>
        <source>Encoder not found</source>
        <translation>Encoder nicht gefunden</translation>
    </message>
    <message>
        <source>Tessor&apos;s x264 encoder is missing from its installation. Reinstall Tessor.</source>
        <translation>Der x264-Encoder fehlt in der Installation von Tessor. Installieren Sie Tessor neu.</translation>
    </message>
</context>
<context>
    <name>EncodeCommand</name>
    <message>
        <source>tessor encode: %1
Try &apos;tessor encode --help&apos;.
</source>
        <translation>tessor encode: %1
„tessor encode --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>tessor: warning: %1
</source>
        <translation>tessor: Warnung: %1
</translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 endete mit Status %2.</translation>
    </message>
    <message>
        <source>%1 was stopped by signal %2 (%3) from outside Tessor.</source>
        <translation>%1 wurde von außerhalb von Tessor durch Signal %2 (%3) beendet.</translation>
    </message>
    <message>
        <source>Waiting for the audio conversion…
</source>
        <translation>Warten auf die Audioumwandlung …
</translation>
    </message>
    <message>
        <source>Destination in use</source>
        <translation>Ziel in Verwendung</translation>
    </message>
    <message>
        <source>Audio conversion failed</source>
        <translation>Audioumwandlung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Tessor has no folder for its temporary files.</source>
        <translation>Tessor hat keinen Ordner für seine temporären Dateien.</translation>
    </message>
    <message>
        <source>No pass could start.</source>
        <translation>Kein Durchgang konnte starten.</translation>
    </message>
    <message>
        <source>The source changed while it was being encoded</source>
        <translation>Die Quelle hat sich während der Kodierung geändert</translation>
    </message>
    <message>
        <source>The source changed</source>
        <translation>Die Quelle hat sich geändert</translation>
    </message>
    <message>
        <source>The source changed while it was being encoded: %1 was cut short, replaced or removed after the encode began, so what was encoded is not that file.

Wait until the source is complete and in place, then encode it again.</source>
        <translation>Die Quelle hat sich während der Kodierung geändert: %1 wurde nach Beginn der Kodierung gekürzt, ersetzt oder entfernt, daher entspricht das Kodierte nicht dieser Datei.

Warten Sie, bis die Quelle vollständig und an ihrem Platz ist, und kodieren Sie sie dann erneut.</translation>
    </message>
    <message>
        <source>Looking at the source&apos;s picture…
</source>
        <translation>Das Bild der Quelle wird untersucht …
</translation>
    </message>
    <message>
        <source>Measuring samples of the source for the target size of %1…</source>
        <translation>Stichproben der Quelle werden für die Zielgröße von %1 gemessen …</translation>
    </message>
    <message>
        <source>Searching the CRF for an SSIM of %1 dB on samples of the source (CRF %2 to %3)…</source>
        <translation>Der CRF für eine SSIM von %1 dB wird in Stichproben der Quelle gesucht (CRF %2 bis %3) …</translation>
    </message>
    <message>
        <source>The target size cannot be met</source>
        <translation>Die Zielgröße kann nicht erreicht werden</translation>
    </message>
    <message>
        <source>The target quality cannot be searched</source>
        <translation>Die Zielqualität kann nicht gesucht werden</translation>
    </message>
    <message>
        <source>Target size %1: %2 kbit/s for the video; the audio (%3) and the container (%4) measured on %5 samples</source>
        <translation>Zielgröße %1: %2 kbit/s für das Video; Audio (%3) und Container (%4) an %5 Stichproben gemessen</translation>
    </message>
    <message>
        <source>Target SSIM %1 dB: CRF %2 (%3 dB on %4 samples, %5 encodes each), %6</source>
        <translation>Ziel-SSIM %1 dB: CRF %2 (%3 dB an %4 Stichproben, je %5 Kodierungen), %6</translation>
    </message>
    <message>
        <source>The subtitles could not be read</source>
        <translation>Die Untertitel konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1

Check that the source is whole and that there is room in the temporary folder, then try again.</source>
        <translation>%1

Prüfen Sie, ob die Quelle vollständig ist und im temporären Ordner Platz ist, und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>EncodeOptions</name>
    <message>
        <source>The destination, ending in .mkv or .mp4.</source>
        <translation>Das Ziel, mit der Endung .mkv oder .mp4.</translation>
    </message>
    <message>
        <source>SOURCE&apos;s name without its extension, then &quot;%1%2&quot;</source>
        <translation>der Name von SOURCE ohne Endung, dann „%1%2“</translation>
    </message>
    <message>
        <source>Start from a settings record (JSON, as the queue stores it) or a preset file the window saved or exported; an option on the line wins over the file.</source>
        <translation>Von einem Einstellungsdatensatz (JSON, wie ihn die Warteschlange speichert) oder einer Preset-Datei ausgehen, die das Fenster gespeichert oder exportiert hat; eine Option auf der Befehlszeile hat Vorrang vor der Datei.</translation>
    </message>
    <message>
        <source>the form&apos;s settings when Tessor starts</source>
        <translation>die Einstellungen des Formulars beim Start von Tessor</translation>
    </message>
    <message>
        <source>Constant quality in one pass (0 to 51, lower is better).</source>
        <translation>Konstante Qualität in einem Durchgang (0 bis 51, niedriger ist besser).</translation>
    </message>
    <message>
        <source>Average bitrate in kbit/s, in two passes.</source>
        <translation>Mittlere Bitrate in kbit/s, in zwei Durchgängen.</translation>
    </message>
    <message>
        <source>none: constant quality</source>
        <translation>keine: konstante Qualität</translation>
    </message>
    <message>
        <source>x264&apos;s preset.</source>
        <translation>Das Preset von x264.</translation>
    </message>
    <message>
        <source>x264&apos;s tune, with its deblocking, AQ and psy values.</source>
        <translation>Der Tune von x264, mit seinen Deblocking-, AQ- und Psy-Werten.</translation>
    </message>
    <message>
        <source>Level 4.1, or baseline profile at level 3.0, for older players.</source>
        <translation>Level 4.1 oder Baseline-Profil mit Level 3.0, für ältere Abspielgeräte.</translation>
    </message>
    <message>
        <source>The bit depth x264 writes; 10 is High 10, which keeps an HDR or 10-bit source&apos;s picture (Baseline has no 10-bit).</source>
        <translation>Die Bittiefe, die x264 schreibt; 10 ist High 10, das das Bild einer HDR- oder 10-Bit-Quelle erhält (Baseline kennt kein 10 Bit).</translation>
    </message>
    <message>
        <source>10 for a source of more than 8 bits or HDR, else 8</source>
        <translation>10 für eine Quelle mit mehr als 8 Bit oder HDR, sonst 8</translation>
    </message>
    <message>
        <source>none, copy, alac, aac-quality:%1, aac-bitrate:%2, mp3-quality:%3 or mp3-bitrate:%4.</source>
        <translation>none, copy, alac, aac-quality:%1, aac-bitrate:%2, mp3-quality:%3 oder mp3-bitrate:%4.</translation>
    </message>
    <message>
        <source>mp3-quality:%1, from the source&apos;s own audio when it has any</source>
        <translation>mp3-quality:%1, aus dem Ton der Quelle selbst, wenn sie welchen hat</translation>
    </message>
    <message>
        <source>Take the audio from FILE instead of the source.</source>
        <translation>Den Ton aus FILE statt aus der Quelle nehmen.</translation>
    </message>
    <message>
        <source>the source</source>
        <translation>die Quelle</translation>
    </message>
    <message>
        <source>The sample aspect ratio.</source>
        <translation>Das Pixelverhältnis (SAR).</translation>
    </message>
    <message>
        <source>Crop the picture: the black bars found on samples of the source, or even numbers of pixels at the left, top, right and bottom.</source>
        <translation>Das Bild zuschneiden: die schwarzen Balken, die in Stichproben der Quelle gefunden werden, oder gerade Pixelzahlen links, oben, rechts und unten.</translation>
    </message>
    <message>
        <source>Resize the cropped picture to LINES lines (never up), or to WxH, keeping its display aspect.</source>
        <translation>Das zugeschnittene Bild auf LINES Zeilen (nie vergrößernd) oder auf WxH skalieren, unter Erhalt seines Anzeigeseitenverhältnisses.</translation>
    </message>
    <message>
        <source>Further x264 options, separated by blanks (e.g. &apos;--ref 4&apos;).</source>
        <translation>Weitere x264-Optionen, durch Leerzeichen getrennt (z. B. „--ref 4“).</translation>
    </message>
    <message>
        <source>The source&apos;s audio tracks to keep, each in the --audio mode; LIST is track numbers as --probe prints them and languages, e.g. &apos;2&apos; or &apos;eng,jpn&apos;. A language the source lacks keeps nothing.</source>
        <translation>Die Audiospuren der Quelle, die behalten werden, jede im Modus von --audio; LIST besteht aus Spurnummern, wie --probe sie ausgibt, und Sprachen, z. B. „2“ oder „eng,jpn“. Eine Sprache, die in der Quelle fehlt, behält nichts.</translation>
    </message>
    <message>
        <source>The source&apos;s subtitle tracks to keep: copied into .mkv, as text into .mp4 (which cannot hold picture subtitles).</source>
        <translation>Die Untertitelspuren der Quelle, die behalten werden: in .mkv kopiert, in .mp4 als Text (das keine Bilduntertitel aufnehmen kann).</translation>
    </message>
    <message>
        <source>Leave the source&apos;s chapters out.</source>
        <translation>Die Kapitel der Quelle weglassen.</translation>
    </message>
    <message>
        <source>Make every frame a keyframe (--keyint 1), for editing.</source>
        <translation>Jedes Bild zu einem Keyframe machen (--keyint 1), für den Videoschnitt.</translation>
    </message>
    <message>
        <source>Report PSNR and SSIM at the end (--psnr --ssim).</source>
        <translation>Am Ende PSNR und SSIM melden (--psnr --ssim).</translation>
    </message>
    <message>
        <source>Replace a destination that exists.</source>
        <translation>Ein vorhandenes Ziel ersetzen.</translation>
    </message>
    <message>
        <source>Print the commands the encode would run, as Copy Command gives them, and do nothing else.</source>
        <translation>Die Befehle, die die Kodierung ausführen würde, so ausgeben, wie „Befehl kopieren“ sie liefert, und sonst nichts tun.</translation>
    </message>
    <message>
        <source>Report each event as one JSON object a line on standard output.</source>
        <translation>Jedes Ereignis als ein JSON-Objekt pro Zeile auf der Standardausgabe melden.</translation>
    </message>
    <message>
        <source>Print errors only.</source>
        <translation>Nur Fehler ausgeben.</translation>
    </message>
    <message>
        <source>Print the source&apos;s audio and subtitle tracks, chapters and title (as JSON with --json), and do nothing else.</source>
        <translation>Die Audio- und Untertitelspuren, Kapitel und den Titel der Quelle ausgeben (mit --json als JSON) und sonst nichts tun.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe zeigen.</translation>
    </message>
    <message>
        <source>Usage: tessor encode [options] SOURCE
       tessor encode --settings FILE [options] [SOURCE]
Encode SOURCE with x264 as the form would, without a window.

</source>
        <translation>Aufruf: tessor encode [Optionen] SOURCE
        tessor encode --settings FILE [Optionen] [SOURCE]
SOURCE mit x264 so kodieren, wie es das Formular täte, ohne Fenster.

</translation>
    </message>
    <message>
        <source>Usage: tessor queue add [options] SOURCE
Add an encode to the saved queue, as Add to Queue does.

</source>
        <translation>Aufruf: tessor queue add [Optionen] SOURCE
Eine Kodierung zur gespeicherten Warteschlange hinzufügen, wie „Einreihen“ es tut.

</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Optionen:
</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Vorgabe: %1</translation>
    </message>
    <message>
        <source>
Progress: one line redrawn on a terminal, otherwise one line per percent.

Exit status: 0 done; 1 the encode was refused or failed (the reason on standard error); 2 bad usage; 130 or 143 stopped by SIGINT or SIGTERM.
</source>
        <translation>
Fortschritt: auf einem Terminal eine immer neu gezeichnete Zeile, sonst eine Zeile pro Prozent.

Exit-Status: 0 fertig; 1 die Kodierung wurde abgelehnt oder ist fehlgeschlagen (der Grund steht auf der Standardfehlerausgabe); 2 falscher Aufruf; 130 oder 143 durch SIGINT oder SIGTERM beendet.
</translation>
    </message>
    <message>
        <source>The option %1 was given more than once.</source>
        <translation>Die Option %1 wurde mehrmals angegeben.</translation>
    </message>
    <message>
        <source>Only one source can be given; &quot;%1&quot; is one too many.</source>
        <translation>Es kann nur eine Quelle angegeben werden; „%1“ ist eine zu viel.</translation>
    </message>
    <message>
        <source>No source was given.</source>
        <translation>Es wurde keine Quelle angegeben.</translation>
    </message>
    <message>
        <source>--crf and --bitrate cannot be used together.</source>
        <translation type="vanished">--crf und --bitrate können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>--json and --quiet cannot be used together.</source>
        <translation>--json und --quiet können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>Write the frame at TIME (HH:MM:SS[.s], or seconds) as these settings encode it, as a PNG at -o, and do nothing else: x264 encodes a 2-second sample around it (a bitrate in both its passes), and the frame is decoded back.</source>
        <translation>Das Bild bei TIME (HH:MM:SS[.s] oder Sekunden) so, wie diese Einstellungen es kodieren, als PNG nach -o schreiben und sonst nichts tun: x264 kodiert eine 2-sekündige Stichprobe um diese Stelle (eine Bitrate in beiden Durchgängen), und das Bild wird zurückdekodiert.</translation>
    </message>
    <message>
        <source>--preview-at takes a time as HH:MM:SS[.s] or seconds, not &quot;%1&quot;.</source>
        <translation>--preview-at erwartet eine Zeit als HH:MM:SS[.s] oder in Sekunden, nicht „%1“.</translation>
    </message>
    <message>
        <source>--preview-at needs -o FILE.png, where the frame goes.</source>
        <translation>--preview-at braucht -o FILE.png, wohin das Bild kommt.</translation>
    </message>
    <message>
        <source>--preview-at and %1 cannot be used together.</source>
        <translation>--preview-at und %1 können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>Deinterlace the picture with ffmpeg&apos;s bwdif: always, or when ffmpeg&apos;s idet finds the source interlaced on samples of it.</source>
        <translation>Deinterlacing des Bildes mit bwdif von ffmpeg: immer, oder wenn idet von ffmpeg die Quelle in Stichproben als interlaced erkennt.</translation>
    </message>
    <message>
        <source>Burn a subtitle into the picture: the source&apos;s text subtitle track N (as --probe numbers them), or a .srt or .ass file.</source>
        <translation>Untertitel ins Bild einbrennen: die Text-Untertitelspur N der Quelle (wie --probe sie nummeriert) oder eine .srt- oder .ass-Datei.</translation>
    </message>
    <message>
        <source>Make the whole file SIZE (700M, 4.7G; a megabyte is 10^6 bytes): two passes at the video bitrate that the size leaves once the audio and the container, measured on samples, are counted.</source>
        <translation>Die ganze Datei SIZE groß machen (700M, 4.7G; ein Megabyte sind 10^6 Byte): zwei Durchgänge mit der Videobitrate, die die Größe übrig lässt, wenn Audio und Container, an Stichproben gemessen, abgezogen sind.</translation>
    </message>
    <message>
        <source>Make the picture reach an SSIM of DB decibels as x264 measures it (20 is visually lossless, 17 high, 15 good, 13 acceptable): the CRF is searched on samples of the source, then the file encoded at it.</source>
        <translation>Das Bild eine SSIM von DB Dezibel erreichen lassen, wie x264 sie misst (20 ist visuell verlustfrei, 17 hoch, 15 gut, 13 akzeptabel): Der CRF wird in Stichproben der Quelle gesucht, dann wird die Datei damit kodiert.</translation>
    </message>
    <message>
        <source>The CRFs the --target-ssim search may choose between.</source>
        <translation>Die CRFs, zwischen denen die Suche von --target-ssim wählen darf.</translation>
    </message>
    <message>
        <source>Usage: tessor estimate [options] SOURCE
       tessor estimate --settings FILE [options] [SOURCE]
Estimate the size of the file an encode of SOURCE would make, with its band, and the encode&apos;s time here:
short samples spread over SOURCE are encoded as the job would encode them, at a low priority.
With --target-ssim, the CRF found as well.

</source>
        <translation>Aufruf: tessor estimate [Optionen] SOURCE
        tessor estimate --settings FILE [Optionen] [SOURCE]
Die Größe der Datei, die eine Kodierung von SOURCE ergäbe, mit ihrer Spanne schätzen, und die Dauer der Kodierung hier:
kurze, über SOURCE verteilte Stichproben werden so kodiert, wie der Auftrag sie kodieren würde, mit niedriger Priorität.
Mit --target-ssim auch den gefundenen CRF.

</translation>
    </message>
    <message>
        <source>%1 cannot be used together.</source>
        <translation>%1 können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>
Output: one line, &quot;≈ 1.21 GB (1.12–1.30), ≈ 42 min&quot;, or with --json one JSON object a line: &quot;progress&quot; events, then &quot;estimate&quot; (sizes in bytes, times in seconds) or &quot;failed&quot;.

Exit status: 0 estimated; 1 no estimate could be made (the reason on standard error); 2 bad usage; 130 or 143 stopped by SIGINT or SIGTERM.
</source>
        <translation>
Ausgabe: eine Zeile, „≈ 1,21 GB (1,12–1,30), ≈ 42 min“, oder mit --json ein JSON-Objekt pro Zeile: „progress“-Ereignisse, dann „estimate“ (Größen in Byte, Zeiten in Sekunden) oder „failed“.

Exit-Status: 0 geschätzt; 1 keine Schätzung möglich (der Grund auf der Standardfehlerausgabe); 2 falscher Aufruf; 130 oder 143 durch SIGINT oder SIGTERM beendet.
</translation>
    </message>
</context>
<context>
    <name>EncodeSettings</name>
    <message>
        <source>The encode settings have no &quot;format&quot; key.</source>
        <translation>Die Kodiereinstellungen haben keinen Schlüssel „format“.</translation>
    </message>
    <message>
        <source>The encode settings&apos; &quot;format&quot; must be a whole number.</source>
        <translation>In den Kodiereinstellungen muss „format“ eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>The encode settings are in format %1; this version of Tessor reads format %2 only.</source>
        <translation>Die Kodiereinstellungen haben das Format %1; diese Version von Tessor liest nur Format %2.</translation>
    </message>
    <message>
        <source>The encode settings have an unknown key &quot;%1&quot;.</source>
        <translation>Die Kodiereinstellungen haben einen unbekannten Schlüssel „%1“.</translation>
    </message>
    <message>
        <source>The encode settings have no &quot;%1&quot; key.</source>
        <translation>Die Kodiereinstellungen haben keinen Schlüssel „%1“.</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>The encode settings&apos; &quot;%1&quot; must be %2.</source>
        <translation>In den Kodiereinstellungen muss „%1“ %2 sein.</translation>
    </message>
    <message>
        <source>The encode settings&apos; &quot;%1&quot; must be the facts of a probed file.</source>
        <translation>In den Kodiereinstellungen muss „%1“ die Angaben einer untersuchten Datei enthalten.</translation>
    </message>
    <message>
        <source>The encode settings&apos; &quot;tracks&quot; must hold the audio and subtitle rules and whether chapters are kept.</source>
        <translation>In den Kodiereinstellungen muss „tracks“ die Regeln für Audio und Untertitel enthalten und angeben, ob Kapitel behalten werden.</translation>
    </message>
</context>
<context>
    <name>EncodeSetup</name>
    <message>
        <source>--audio %1 is not an audio mode; see tessor encode --help.</source>
        <translation>--audio %1 ist kein Audiomodus; siehe tessor encode --help.</translation>
    </message>
    <message>
        <source>--crf takes a whole number from 0 to 51, not &quot;%1&quot;.</source>
        <translation>--crf erwartet eine ganze Zahl von 0 bis 51, nicht „%1“.</translation>
    </message>
    <message>
        <source>--bitrate takes a bitrate in kbit/s, not &quot;%1&quot;.</source>
        <translation>--bitrate erwartet eine Bitrate in kbit/s, nicht „%1“.</translation>
    </message>
    <message>
        <source>--preset %1 is not one of x264&apos;s presets; see tessor encode --help.</source>
        <translation>--preset %1 ist keines der Presets von x264; siehe tessor encode --help.</translation>
    </message>
    <message>
        <source>--tune %1 is not one of the tunes; see tessor encode --help.</source>
        <translation>--tune %1 ist keiner der Tunes; siehe tessor encode --help.</translation>
    </message>
    <message>
        <source>--level takes none, 4.1 or baseline-3.0, not &quot;%1&quot;.</source>
        <translation>--level erwartet none, 4.1 oder baseline-3.0, nicht „%1“.</translation>
    </message>
    <message>
        <source>--sar takes X:Y, two whole numbers from 1 to 65535, not &quot;%1&quot;.</source>
        <translation>--sar erwartet X:Y, zwei ganze Zahlen von 1 bis 65535, nicht „%1“.</translation>
    </message>
    <message>
        <source>--depth takes 8 or 10, not &quot;%1&quot;.</source>
        <translation>--depth erwartet 8 oder 10, nicht „%1“.</translation>
    </message>
    <message>
        <source>Settings file not read</source>
        <translation>Einstellungsdatei nicht gelesen</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Preset not read</source>
        <translation>Preset nicht gelesen</translation>
    </message>
    <message>
        <source>%1 is not a preset Tessor can use: %2.</source>
        <translation>%1 ist kein Preset, das Tessor verwenden kann: %2.</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>sie enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>%1 is not a settings record: %2</source>
        <translation>%1 ist kein Einstellungsdatensatz: %2</translation>
    </message>
    <message>
        <source>No source file</source>
        <translation>Keine Quelldatei</translation>
    </message>
    <message>
        <source>You have not selected a source file.</source>
        <translation>Sie haben keine Quelldatei ausgewählt.</translation>
    </message>
    <message>
        <source>Source File Not Found</source>
        <translation>Quelldatei nicht gefunden</translation>
    </message>
    <message>
        <source>The source file could not be found.</source>
        <translation>Die Quelldatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Audio File Not Found</source>
        <translation>Audiodatei nicht gefunden</translation>
    </message>
    <message>
        <source>The audio source %1 could not be found.</source>
        <translation>Die Audioquelle %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Bad value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <source>Automatic crop failed</source>
        <translation>Automatischer Zuschnitt fehlgeschlagen</translation>
    </message>
    <message>
        <source>Destination file exists</source>
        <translation>Zieldatei existiert bereits</translation>
    </message>
    <message>
        <source>%1 exists. Add --overwrite to replace it.</source>
        <translation>%1 existiert bereits. Geben Sie --overwrite an, um die Datei zu ersetzen.</translation>
    </message>
    <message>
        <source>--target-size takes a size in megabytes or gigabytes, such as 700M or 4.7G, not &quot;%1&quot;.</source>
        <translation>--target-size erwartet eine Größe in Megabyte oder Gigabyte, etwa 700M oder 4.7G, nicht „%1“.</translation>
    </message>
    <message>
        <source>--target-ssim takes an SSIM in dB as x264 prints it, such as 20, not &quot;%1&quot;.</source>
        <translation>--target-ssim erwartet eine SSIM in dB, wie x264 sie ausgibt, etwa 20, nicht „%1“.</translation>
    </message>
    <message>
        <source>--crf-range takes two CRFs from 0 to 51, the lower first, such as 16-30, not &quot;%1&quot;.</source>
        <translation>--crf-range erwartet zwei CRFs von 0 bis 51, den kleineren zuerst, etwa 16-30, nicht „%1“.</translation>
    </message>
</context>
<context>
    <name>Estimate</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Estimated %1, got %2</source>
        <translation>Geschätzt %1, erreicht %2</translation>
    </message>
    <message>
        <source>≈ %1 (%2), ≈ %3</source>
        <translation>≈ %1 (%2), ≈ %3</translation>
    </message>
    <message>
        <source>CRF %1, %2</source>
        <translation>CRF %1, %2</translation>
    </message>
    <message>
        <source>The encode takes %1 to %2 on this computer.</source>
        <translation>Die Kodierung dauert auf diesem Rechner %1 bis %2.</translation>
    </message>
</context>
<context>
    <name>EstimateCommand</name>
    <message>
        <source><byte value="xd"/>Sample encodes: %1 of %2 </source>
        <translation><byte value="xd"/>Stichproben-Kodierungen: %1 von %2 </translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Audio and Videos</source>
        <translation>Audio und Videos</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Tessor takes one video file on this computer as the source, or one file with sound dropped on the audio source.</source>
        <translation>Tessor nimmt eine Videodatei auf diesem Rechner als Quelle, oder eine Datei mit Ton, die auf der Audioquelle abgelegt wird.</translation>
    </message>
    <message>
        <source>Nothing to open</source>
        <translation>Nichts zu öffnen</translation>
    </message>
    <message>
        <source>No file was given.</source>
        <translation>Es wurde keine Datei angegeben.</translation>
    </message>
    <message>
        <source>Only one file at a time</source>
        <translation>Nur eine Datei auf einmal</translation>
    </message>
    <message>
        <source>%1 items were dropped.</source>
        <translation>Es wurden %1 Objekte abgelegt.</translation>
    </message>
    <message>
        <source>Not a local file</source>
        <translation>Keine lokale Datei</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <translation>„%1“ ist keine Datei auf diesem Rechner.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>„%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>A folder cannot be encoded</source>
        <translation>Ein Ordner kann nicht kodiert werden</translation>
    </message>
    <message>
        <source>“%1” is a folder.</source>
        <translation>„%1“ ist ein Ordner.</translation>
    </message>
</context>
<context>
    <name>FolderWalk</name>
    <message>
        <source>could not be read (%1)</source>
        <translation>konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>could not be read to its end (%1)</source>
        <translation>konnte nicht bis zum Ende gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the folder the encoded files go to; not read</source>
        <translation>der Ordner, in den die kodierten Dateien kommen; nicht gelesen</translation>
    </message>
    <message>
        <source>a link to a folder read already; not read again</source>
        <translation>ein Link auf einen bereits gelesenen Ordner; nicht erneut gelesen</translation>
    </message>
    <message>
        <source>below the depth limit (%1 levels under the chosen folder); not read</source>
        <translation>unterhalb der Tiefengrenze (%1 Ebenen unter dem gewählten Ordner); nicht gelesen</translation>
    </message>
    <message>
        <source>not found, or not a folder</source>
        <translation>nicht gefunden oder kein Ordner</translation>
    </message>
</context>
<context>
    <name>FolderWatch</name>
    <message>
        <source>The list of watched folders could not be read (%1). Remove the file or add the folders again.</source>
        <translation>Die Liste der überwachten Ordner konnte nicht gelesen werden (%1). Entfernen Sie die Datei oder fügen Sie die Ordner erneut hinzu.</translation>
    </message>
    <message>
        <source>The watched folder is not there; it is watched again once it is.</source>
        <translation>Der überwachte Ordner ist nicht vorhanden; er wird wieder überwacht, sobald er da ist.</translation>
    </message>
    <message>
        <source>the destination folder %1 could not be made</source>
        <translation>der Zielordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The watch&apos;s memory could not be written (%1): the file may be queued again after a restart. Free some space in the data folder.</source>
        <translation>Die Liste der bereits erfassten Dateien konnte nicht geschrieben werden (%1): Die Datei kommt nach einem Neustart womöglich erneut in die Warteschlange. Schaffen Sie Platz im Datenordner.</translation>
    </message>
</context>
<context>
    <name>HandedOverFiles</name>
    <message>
        <source>Add to the queue?</source>
        <translation>Zur Warteschlange hinzufügen?</translation>
    </message>
    <message>
        <source>A job is running, so “%1” cannot become the source now. Do you want to add it to the queue instead? You choose the folder for its destination, as with Add Files.</source>
        <translation>Ein Auftrag läuft, daher kann „%1“ jetzt nicht zur Quelle werden. Möchten Sie die Datei stattdessen zur Warteschlange hinzufügen? Sie wählen den Ordner für ihr Ziel, wie beim Hinzufügen von Dateien.</translation>
    </message>
</context>
<context>
    <name>InterlaceDetection</name>
    <message>
        <source>ffmpeg found no picture to look at in the source.</source>
        <translation>ffmpeg hat in der Quelle kein Bild zum Untersuchen gefunden.</translation>
    </message>
    <message>
        <source>The automatic deinterlace could not look at the source: %1 The picture is encoded as it is.
</source>
        <translation>Das automatische Deinterlacing konnte die Quelle nicht untersuchen: %1 Das Bild wird unverändert kodiert.
</translation>
    </message>
    <message>
        <source>Interlaced, top field first</source>
        <translation>Interlaced, oberes Halbbild zuerst</translation>
    </message>
    <message>
        <source>Interlaced, bottom field first</source>
        <translation>Interlaced, unteres Halbbild zuerst</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>Progressiv</translation>
    </message>
</context>
<context>
    <name>JobCommands</name>
    <message>
        <source>Encoder not found</source>
        <translation>Encoder nicht gefunden</translation>
    </message>
    <message>
        <source>Tessor&apos;s x264 encoder is missing from its installation. Reinstall Tessor.</source>
        <translation>Der x264-Encoder fehlt in der Installation von Tessor. Installieren Sie Tessor neu.</translation>
    </message>
</context>
<context>
    <name>JobEditBar</name>
    <message>
        <source>Update &amp;Job</source>
        <translation>Auftrag a&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Check the files and put the job back in its place in the queue with the form&apos;s settings</source>
        <translation>Die Dateien prüfen und den Auftrag mit den Einstellungen des Formulars wieder an seinen Platz in der Warteschlange stellen</translation>
    </message>
    <message>
        <source>Cancel &amp;Edit</source>
        <translation>&amp;Bearbeiten abbrechen</translation>
    </message>
    <message>
        <source>Leave the job as it is in the queue and give the form back</source>
        <translation>Den Auftrag in der Warteschlange lassen, wie er ist, und das Formular zurückgeben</translation>
    </message>
</context>
<context>
    <name>JobEditor</name>
    <message>
        <source>The job cannot be edited</source>
        <translation>Der Auftrag kann nicht bearbeitet werden</translation>
    </message>
    <message>
        <source>Only a waiting job can be edited; this one has started or ended. Retry puts a failed, cancelled or interrupted job back in line.</source>
        <translation>Nur ein wartender Auftrag kann bearbeitet werden; dieser hat begonnen oder ist beendet. „Wiederholen“ stellt einen fehlgeschlagenen, abgebrochenen oder unterbrochenen Auftrag wieder in die Reihe.</translation>
    </message>
    <message>
        <source>Leave the job being edited?</source>
        <translation>Bearbeiteten Auftrag verlassen?</translation>
    </message>
    <message>
        <source>The form holds job %1, being edited. Leave it as it is in the queue and edit this one instead?</source>
        <translation>Das Formular enthält Auftrag %1, der gerade bearbeitet wird. Ihn unverändert in der Warteschlange lassen und stattdessen diesen bearbeiten?</translation>
    </message>
    <message>
        <source>Editing job %1: %2 → %3</source>
        <translation>Auftrag %1 wird bearbeitet: %2 → %3</translation>
    </message>
    <message>
        <source>Job %1 was removed from the queue while you edited it. Your changes are still here: Add to Queue makes a new job of them.</source>
        <translation>Auftrag %1 wurde aus der Warteschlange entfernt, während Sie ihn bearbeitet haben. Ihre Änderungen sind noch hier: „Einreihen“ macht daraus einen neuen Auftrag.</translation>
    </message>
    <message>
        <source>Job %1 started before you updated it, so it runs with the settings it had and was not changed. Your changes are still here: Add to Queue makes a new job of them.</source>
        <translation>Auftrag %1 hat begonnen, bevor Sie ihn aktualisiert haben, daher läuft er mit seinen bisherigen Einstellungen und wurde nicht geändert. Ihre Änderungen sind noch hier: „Einreihen“ macht daraus einen neuen Auftrag.</translation>
    </message>
    <message>
        <source>Job %1 ran while you edited it, so it was not changed. Your changes are still here: Add to Queue makes a new job of them.</source>
        <translation>Auftrag %1 lief, während Sie ihn bearbeitet haben, daher wurde er nicht geändert. Ihre Änderungen sind noch hier: „Einreihen“ macht daraus einen neuen Auftrag.</translation>
    </message>
    <message>
        <source>The job was not changed</source>
        <translation>Der Auftrag wurde nicht geändert</translation>
    </message>
    <message>
        <source>Confirm Overwrite</source>
        <translation>Überschreiben bestätigen</translation>
    </message>
</context>
<context>
    <name>JobEndNotifier</name>
    <message>
        <source>Encode finished</source>
        <translation>Kodierung abgeschlossen</translation>
    </message>
    <message>
        <source>Encode failed</source>
        <translation>Kodierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Encode cancelled</source>
        <translation>Kodierung abgebrochen</translation>
    </message>
    <message>
        <source>%1
in %2</source>
        <translation>%1
in %2</translation>
    </message>
</context>
<context>
    <name>JobLog</name>
    <message>
        <source>[... %1 bytes of output left out here ...]</source>
        <translation>[... %1 Bytes der Ausgabe hier ausgelassen ...]</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Tessor&apos;s x264 encoder is missing from its installation. Reinstall Tessor.</source>
        <translation>Der x264-Encoder fehlt in der Installation von Tessor. Installieren Sie Tessor neu.</translation>
    </message>
    <message>
        <source>Another job was running, so this one did not start.</source>
        <translation>Ein anderer Auftrag lief, daher wurde dieser nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>The helper program &quot;mediainfo&quot; is missing from %1 or is not executable. Reinstall Tessor to restore it.</source>
        <translation>Das Hilfsprogramm „mediainfo“ fehlt in %1 oder ist nicht ausführbar. Installieren Sie Tessor neu, um es wiederherzustellen.</translation>
    </message>
    <message>
        <source>The helper program &quot;mediainfo&quot; (%1) could not be started: %2. Reinstall Tessor to restore it.</source>
        <translation>Das Hilfsprogramm „mediainfo“ (%1) konnte nicht gestartet werden: %2. Installieren Sie Tessor neu, um es wiederherzustellen.</translation>
    </message>
    <message>
        <source>The helper program &quot;mediainfo&quot; (%1) failed: %2. Reinstall Tessor, or install Debian&apos;s mediainfo package.</source>
        <translation>Das Hilfsprogramm „mediainfo“ (%1) ist fehlgeschlagen: %2. Installieren Sie Tessor neu oder installieren Sie das Debian-Paket mediainfo.</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>es ist abgestürzt</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>es endete mit Status %1</translation>
    </message>
</context>
<context>
    <name>OddSizeCrop</name>
    <message>
        <source>its last column and row are</source>
        <translation>seine letzte Spalte und Zeile werden</translation>
    </message>
    <message>
        <source>its last column is</source>
        <translation>seine letzte Spalte wird</translation>
    </message>
    <message>
        <source>its last row is</source>
        <translation>seine letzte Zeile wird</translation>
    </message>
    <message>
        <source>The source is %1x%2, an odd size x264 cannot encode in 4:2:0: %3 cropped, and the video is %4x%5.
</source>
        <translation>Die Quelle ist %1x%2 groß, eine ungerade Größe, die x264 in 4:2:0 nicht kodieren kann: %3 abgeschnitten, und das Video ist %4x%5 groß.
</translation>
    </message>
    <message>
        <source>The source is %1x%2, an odd size: ffmpeg decodes it for x264, %3 cropped, and the video is %4x%5.
</source>
        <extracomment>%3 is &quot;its last column and row are&quot; or one of its kind.</extracomment>
        <translation>Die Quelle ist %1x%2 groß, eine ungerade Größe: ffmpeg dekodiert sie für x264, %3 abgeschnitten, und das Video ist %4x%5 groß.
</translation>
    </message>
</context>
<context>
    <name>OutcomeSection</name>
    <message>
        <source>Esti&amp;mate</source>
        <translation>S&amp;chätzen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Encode short samples spread over the source exactly as this job would, in the background, and tell the file&apos;s size with its error and the encode&apos;s time</source>
        <translation>Kurze, über die Quelle verteilte Stichproben genau so kodieren, wie es dieser Auftrag täte, im Hintergrund, und die Größe der Datei mit ihrem Fehler sowie die Dauer der Kodierung angeben</translation>
    </message>
    <message>
        <source>The target size&apos;s unit: 1 MB is 10^6 bytes, 1 GB 10^9</source>
        <translation>Die Einheit der Zielgröße: 1 MB sind 10^6 Byte, 1 GB 10^9</translation>
    </message>
    <message>
        <source>Target size unit</source>
        <translation>Einheit der Zielgröße</translation>
    </message>
    <message>
        <source>The SSIM the whole file is to reach, in dB as x264 measures it (--ssim): 20 dB is SSIM 0.99</source>
        <translation>Die SSIM, die die ganze Datei erreichen soll, in dB, wie x264 sie misst (--ssim): 20 dB sind SSIM 0,99</translation>
    </message>
    <message>
        <source>Target quality level</source>
        <translation>Stufe der Zielqualität</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>Eigener Wert</translation>
    </message>
    <message>
        <source>The CRFs the search may choose between, the lower first</source>
        <translation>Die CRFs, zwischen denen die Suche wählen darf, der kleinere zuerst</translation>
    </message>
    <message>
        <source>CRF range:</source>
        <translation>CRF-Bereich:</translation>
    </message>
    <message>
        <source>Estimating… %1 of %2 sample encodes</source>
        <translation>Schätzung … %1 von %2 Stichproben-Kodierungen</translation>
    </message>
    <message>
        <source>No source file</source>
        <translation>Keine Quelldatei</translation>
    </message>
    <message>
        <source>Choose a source first: the estimate encodes samples of it.</source>
        <translation>Wählen Sie zuerst eine Quelle: Die Schätzung kodiert Stichproben davon.</translation>
    </message>
    <message>
        <source>Estimating…</source>
        <translation>Schätzung …</translation>
    </message>
    <message>
        <source>No estimate</source>
        <translation>Keine Schätzung</translation>
    </message>
    <message>
        <source>→ %1</source>
        <translation>→ %1</translation>
    </message>
    <message>
        <source>The search: %1</source>
        <translation>Suche: %1</translation>
    </message>
    <message>
        <source>Estimate searches the CRF on samples of the source; Encode searches it again unless the form is as it was for the estimate</source>
        <translation>Schätzen sucht den CRF in Stichproben der Quelle; Kodieren sucht ihn erneut, außer das Formular ist noch so wie bei der Schätzung</translation>
    </message>
    <message>
        <source>Video %1, audio %2, container %3, from %4 samples in %5. %6</source>
        <translation>Video %1, Audio %2, Container %3, aus %4 Stichproben in %5. %6</translation>
    </message>
    <message>
        <source>The samples&apos; SSIM at that CRF: %1 dB.</source>
        <translation>Die SSIM der Stichproben bei diesem CRF: %1 dB.</translation>
    </message>
    <message>
        <source>MB</source>
        <extracomment>The unit of a target size, as the sizes shown write it (&quot;%1 MB&quot;)</extracomment>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <extracomment>The unit of a target size, as the sizes shown write it (&quot;%1 GB&quot;)</extracomment>
        <translation>GB</translation>
    </message>
</context>
<context>
    <name>OutputClassifier</name>
    <message>
        <source>Encode failed</source>
        <translation>Kodierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Encode failed, error message was: </source>
        <translation>Kodierung fehlgeschlagen, Fehlermeldung: </translation>
    </message>
</context>
<context>
    <name>PanelActions</name>
    <message>
        <source>Copy Co&amp;mmand</source>
        <translation>Befehl &amp;kopieren</translation>
    </message>
    <message>
        <source>Save &amp;Log…</source>
        <translation>Protokoll &amp;speichern …</translation>
    </message>
    <message>
        <source>Copy the job&apos;s command lines, quoted for a shell, to run the same job in a terminal</source>
        <translation>Die Befehlszeilen des Auftrags für eine Shell maskiert kopieren, um denselben Auftrag in einem Terminal auszuführen</translation>
    </message>
    <message>
        <source>Save everything the programs printed during the job</source>
        <translation>Alles speichern, was die Programme während des Auftrags ausgegeben haben</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Could not save the log</source>
        <translation>Das Protokoll konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1: %2. %3 Free some space on that disk, or choose another folder or name.</source>
        <translation>%1: %2. %3 Schaffen Sie Platz auf diesem Laufwerk oder wählen Sie einen anderen Ordner oder Namen.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Die Datei, die dort war, ist unverändert.</translation>
    </message>
    <message>
        <source>No file was made.</source>
        <translation>Es wurde keine Datei angelegt.</translation>
    </message>
</context>
<context>
    <name>PanelCompletion</name>
    <message>
        <source>Open &amp;Folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>Show the folder of the encoded file</source>
        <translation>Den Ordner der kodierten Datei zeigen</translation>
    </message>
    <message>
        <source>Took %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>Could not open the folder</source>
        <translation>Der Ordner konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No file manager could be started for %1. Open the folder from your file manager.</source>
        <translation>Für %1 konnte keine Dateiverwaltung gestartet werden. Öffnen Sie den Ordner in Ihrer Dateiverwaltung.</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>Tessor — Encoding</source>
        <translation>Tessor – Kodierung</translation>
    </message>
    <message>
        <source>Encoding progress</source>
        <translation>Kodierfortschritt</translation>
    </message>
    <message>
        <source>Encoder output</source>
        <translation>Ausgabe des Encoders</translation>
    </message>
    <message>
        <source>Show &amp;Queue</source>
        <translation>&amp;Warteschlange zeigen</translation>
    </message>
    <message>
        <source>Show the queue this job belongs to</source>
        <translation>Die Warteschlange zeigen, zu der dieser Auftrag gehört</translation>
    </message>
    <message>
        <source>%1 for both passes</source>
        <translation>%1 für beide Durchgänge</translation>
    </message>
    <message>
        <source>Confirm Cancel Encode</source>
        <translation>Abbrechen der Kodierung bestätigen</translation>
    </message>
    <message>
        <source>Cancel only this job and go on with the queue, or stop the queue too?</source>
        <translation>Nur diesen Auftrag abbrechen und mit der Warteschlange fortfahren, oder auch die Warteschlange anhalten?</translation>
    </message>
    <message>
        <source>Keep Encoding</source>
        <translation>Weiter kodieren</translation>
    </message>
    <message>
        <source>Cancel This Job</source>
        <translation>Diesen Auftrag abbrechen</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Warteschlange anhalten</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel encoding?</source>
        <translation>Möchten Sie die Kodierung wirklich abbrechen?</translation>
    </message>
</context>
<context>
    <name>PanelPause</name>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausieren</translation>
    </message>
    <message>
        <source>R&amp;esume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Stop the encode where it stands and go on later; nothing is lost</source>
        <translation>Die Kodierung an der aktuellen Stelle anhalten und später fortsetzen; nichts geht verloren</translation>
    </message>
    <message>
        <source>The encode could not be paused</source>
        <translation>Die Kodierung konnte nicht pausiert werden</translation>
    </message>
    <message>
        <source>Tessor could not stop the programs of this job safely, so it lets them run on. Cancel the job if you need the computer&apos;s full power now.</source>
        <translation>Tessor konnte die Programme dieses Auftrags nicht sicher anhalten und lässt sie daher weiterlaufen. Brechen Sie den Auftrag ab, wenn Sie jetzt die volle Leistung des Rechners brauchen.</translation>
    </message>
</context>
<context>
    <name>PanelSize</name>
    <message>
        <source>Estimated size: </source>
        <translation>Geschätzte Größe: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Größe: </translation>
    </message>
</context>
<context>
    <name>PanelTitleProgress</name>
    <message>
        <source>Starting</source>
        <translation>Startet</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Pass %1/%2</source>
        <translation>Durchgang %1/%2</translation>
    </message>
    <message>
        <source>%1 % of the job</source>
        <translation>%1 % des Auftrags</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>PictureFilters</name>
    <message>
        <source>Remove the combing of an interlaced picture (ffmpeg&apos;s bwdif): when ffmpeg&apos;s idet finds it on samples of the source, never, or always</source>
        <translation>Die Kammartefakte eines Interlaced-Bildes entfernen (bwdif von ffmpeg): wenn idet von ffmpeg sie in Stichproben der Quelle findet, nie oder immer</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <source>Interlacing found</source>
        <translation>Erkanntes Interlacing</translation>
    </message>
    <message>
        <source>Draw subtitles into the picture: a text subtitle track of the source, or a .srt or .ass file</source>
        <translation>Untertitel ins Bild zeichnen: eine Text-Untertitelspur der Quelle oder eine .srt- oder .ass-Datei</translation>
    </message>
    <message>
        <source>Burn in subtitles</source>
        <translation>Untertitel einbrennen</translation>
    </message>
    <message>
        <source>Subtitles to burn in</source>
        <translation>Einzubrennende Untertitel</translation>
    </message>
    <message>
        <source>Deinterlace:</source>
        <translation>Deinterlacing:</translation>
    </message>
    <message>
        <source>Burn in:</source>
        <translation>Einbrennen:</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Keine Untertitel</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Spur %1</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei wählen …</translation>
    </message>
    <message>
        <source>Looked at once a source is chosen</source>
        <translation>Wird untersucht, sobald eine Quelle gewählt ist</translation>
    </message>
    <message>
        <source>Looking for interlacing…</source>
        <translation>Suche nach Interlacing …</translation>
    </message>
    <message>
        <source>Not found: looked for at the encode</source>
        <translation>Nicht ermittelt: Suche bei der Kodierung</translation>
    </message>
    <message>
        <source>The encode looks again when it starts.</source>
        <translation>Die Kodierung sucht erneut, wenn sie startet.</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s idet found whole frames: nothing is deinterlaced</source>
        <translation>idet von ffmpeg fand Vollbilder: Es wird kein Deinterlacing angewendet</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s idet found frames woven from two fields: they are deinterlaced</source>
        <translation>idet von ffmpeg fand aus zwei Halbbildern verwobene Bilder: Deinterlacing wird angewendet</translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <extracomment>A subtitle track (&quot;Track 2 (eng)&quot;) and its title, in the quotation marks of the language</extracomment>
        <translation>%1 „%2“</translation>
    </message>
</context>
<context>
    <name>PictureOptions</name>
    <message>
        <source>--crop takes auto, none or L,T,R,B (four even numbers of pixels), not &quot;%1&quot;.</source>
        <translation>--crop erwartet auto, none oder L,T,R,B (vier gerade Pixelzahlen), nicht „%1“.</translation>
    </message>
    <message>
        <source>--scale takes source, a height in lines (720) or a size WIDTHxHEIGHT (1280x720), from 2 to 16384, not &quot;%1&quot;.</source>
        <translation>--scale erwartet source, eine Höhe in Zeilen (720) oder eine Größe BREITExHÖHE (1280x720), von 2 bis 16384, nicht „%1“.</translation>
    </message>
    <message>
        <source>--deinterlace takes auto, on or off, not &quot;%1&quot;.</source>
        <translation>--deinterlace erwartet auto, on oder off, nicht „%1“.</translation>
    </message>
    <message>
        <source>--burn-subtitles takes a subtitle track from 1, or a subtitle file, not &quot;%1&quot;.</source>
        <translation>--burn-subtitles erwartet eine Untertitelspur ab 1 oder eine Untertiteldatei, nicht „%1“.</translation>
    </message>
    <message>
        <source>--burn-subtitles: &quot;%1&quot; is not a subtitle track number or a subtitle file that can be read.</source>
        <translation>--burn-subtitles: „%1“ ist weder eine Untertitelspurnummer noch eine lesbare Untertiteldatei.</translation>
    </message>
</context>
<context>
    <name>PictureSection</name>
    <message>
        <source>Cut the black bars around the picture: found on samples of the source, or typed</source>
        <translation>Die schwarzen Balken um das Bild abschneiden: in Stichproben der Quelle gefunden oder eingegeben</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Crop: left, top, right and bottom, in pixels</source>
        <translation>Zuschnitt: links, oben, rechts und unten, in Pixeln</translation>
    </message>
    <message>
        <source>Stop looking for black bars; the encode looks when it starts</source>
        <translation>Die Suche nach schwarzen Balken beenden; die Kodierung sucht, wenn sie startet</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop looking for black bars</source>
        <translation>Suche nach schwarzen Balken beenden</translation>
    </message>
    <message>
        <source>The height the picture is encoded at, its shape kept; never larger than the source unless typed</source>
        <translation>Die Höhe, in der das Bild kodiert wird, unter Erhalt seiner Form; nie größer als die Quelle, außer wenn eingegeben</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>Width of the encoded picture</source>
        <translation>Breite des kodierten Bildes</translation>
    </message>
    <message>
        <source>Height of the encoded picture</source>
        <translation>Höhe des kodierten Bildes</translation>
    </message>
    <message>
        <source>Crop:</source>
        <translation>Zuschnitt:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>Gr&amp;öße:</translation>
    </message>
    <message>
        <source>once a source is chosen</source>
        <translation>sobald eine Quelle gewählt ist</translation>
    </message>
    <message>
        <source>looking for black bars…</source>
        <translation>suche schwarze Balken …</translation>
    </message>
    <message>
        <source>stopped: looked for at the encode</source>
        <translation>gestoppt: Suche bei der Kodierung</translation>
    </message>
    <message>
        <source>The encode looks for black bars when it starts.</source>
        <translation>Die Kodierung sucht nach schwarzen Balken, wenn sie startet.</translation>
    </message>
    <message>
        <source>not found: looked for again at the encode</source>
        <translation>nicht gefunden: erneute Suche bei der Kodierung</translation>
    </message>
    <message>
        <source>The encode looks again when it starts.</source>
        <translation>Die Kodierung sucht erneut, wenn sie startet.</translation>
    </message>
    <message>
        <source>No black bars were found.</source>
        <translation>Es wurden keine schwarzen Balken gefunden.</translation>
    </message>
    <message>
        <source>The black bars found on the source.</source>
        <translation>Die in der Quelle gefundenen schwarzen Balken.</translation>
    </message>
    <message>
        <source>left, top, right, bottom</source>
        <translation>links, oben, rechts, unten</translation>
    </message>
    <message>
        <source>Pixels cut at the left, top, right and bottom (even numbers)</source>
        <translation>Abgeschnittene Pixel links, oben, rechts und unten (gerade Zahlen)</translation>
    </message>
    <message>
        <source>%1×%2</source>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>The size encoded: the source has no more lines</source>
        <translation>Die kodierte Größe: Die Quelle hat nicht mehr Zeilen</translation>
    </message>
    <message>
        <source>The size encoded</source>
        <translation>Die kodierte Größe</translation>
    </message>
    <message>
        <source>%1. The source is %2×%3, an odd size that x264 cannot read in %4 colour: ffmpeg decodes it for x264 and cuts its odd side&apos;s last column or row.</source>
        <translation>%1. Die Quelle ist %2×%3 groß, eine ungerade Größe, die x264 im Farbformat %4 nicht lesen kann: ffmpeg dekodiert sie für x264 und schneidet an der ungeraden Seite die letzte Spalte oder Zeile ab.</translation>
    </message>
    <message>
        <source>%1. The source is %2×%3, an odd size: its odd side&apos;s last column or row is cut.</source>
        <translation>%1. Die Quelle ist %2×%3 groß, eine ungerade Größe: An der ungeraden Seite wird die letzte Spalte oder Zeile abgeschnitten.</translation>
    </message>
</context>
<context>
    <name>PictureSettings</name>
    <message>
        <source>The encode settings&apos; &quot;picture&quot; %1.</source>
        <translation>In den Kodiereinstellungen ist „picture“ ungültig: %1.</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>es muss ein Objekt sein</translation>
    </message>
    <message>
        <source>crop must have a &quot;mode&quot; of none, auto or custom</source>
        <translation>crop muss als „mode“ none, auto oder custom haben</translation>
    </message>
    <message>
        <source>crop&apos;s &quot;%1&quot; must be a whole number from 0 to %2</source>
        <translation>„%1“ von crop muss eine ganze Zahl von 0 bis %2 sein</translation>
    </message>
    <message>
        <source>crop has no &quot;edges&quot;</source>
        <translation>crop hat keine „edges“</translation>
    </message>
    <message>
        <source>crop&apos;s &quot;foundFor&quot; must be a file&apos;s identity, with an automatic crop</source>
        <translation>„foundFor“ von crop muss bei automatischem Zuschnitt die Identität einer Datei sein</translation>
    </message>
    <message>
        <source>scale&apos;s &quot;height&quot; must be a whole number from 2 to %1</source>
        <translation>„height“ von scale muss eine ganze Zahl von 2 bis %1 sein</translation>
    </message>
    <message>
        <source>scale&apos;s &quot;width&quot; and &quot;height&quot; must be whole numbers from 2 to %1</source>
        <translation>„width“ und „height“ von scale müssen ganze Zahlen von 2 bis %1 sein</translation>
    </message>
    <message>
        <source>scale must have a &quot;mode&quot; of source, lines or custom</source>
        <translation>scale muss als „mode“ source, lines oder custom haben</translation>
    </message>
    <message>
        <source>deinterlace must have a &quot;mode&quot; of off, auto or on</source>
        <translation>deinterlace muss als „mode“ off, auto oder on haben</translation>
    </message>
    <message>
        <source>deinterlace&apos;s &quot;found&quot; must be progressive, tff or bff, with the &quot;foundFor&quot; file&apos;s identity, when automatic</source>
        <translation>„found“ von deinterlace muss im automatischen Modus progressive, tff oder bff sein, mit der Identität der Datei in „foundFor“</translation>
    </message>
    <message>
        <source>burnSubtitles must hold a &quot;track&quot; (1 to 99) or a &quot;file&quot;</source>
        <translation>burnSubtitles muss einen „track“ (1 bis 99) oder eine „file“ enthalten</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>the &quot;%1&quot; %2</source>
        <translation>„%1“ %2</translation>
    </message>
    <message>
        <source>must be from 0 to %1</source>
        <translation>muss zwischen 0 und %1 liegen</translation>
    </message>
    <message>
        <source>must read &quot;%1&quot;</source>
        <translation>muss „%1“ lauten</translation>
    </message>
    <message>
        <source>the &quot;format&quot; key does not say &quot;%1&quot;: this is not a Tessor preset</source>
        <translation>der Schlüssel „format“ lautet nicht „%1“: Dies ist kein Tessor-Preset</translation>
    </message>
    <message>
        <source>must be a whole number from 1</source>
        <translation>muss eine ganze Zahl ab 1 sein</translation>
    </message>
    <message>
        <source>the &quot;version&quot; is %1, made by a newer Tessor; this one reads version %2. Update Tessor to use this preset</source>
        <translation>die „version“ ist %1, von einem neueren Tessor erstellt; diese Version liest Version %2. Aktualisieren Sie Tessor, um dieses Preset zu verwenden</translation>
    </message>
    <message>
        <source>must be a text that is not empty</source>
        <translation>muss ein nicht leerer Text sein</translation>
    </message>
    <message>
        <source>must be &quot;mp4&quot; or &quot;mkv&quot;</source>
        <translation>muss „mp4“ oder „mkv“ sein</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; key names a file; a preset holds none</source>
        <translation>der Schlüssel „%1“ nennt eine Datei; ein Preset enthält keine</translation>
    </message>
    <message>
        <source>The encode settings&apos; </source>
        <translation>In den Kodiereinstellungen </translation>
    </message>
    <message>
        <source>the </source>
        <translation>im Preset </translation>
    </message>
    <message>
        <source>The encode settings have</source>
        <translation>Die Kodiereinstellungen haben</translation>
    </message>
    <message>
        <source>the preset has</source>
        <translation>das Preset hat</translation>
    </message>
    <message>
        <source>the file is damaged: it is not valid JSON (%1 at byte %2)</source>
        <translation>die Datei ist beschädigt: ungültiges JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>the file is damaged: it holds no JSON object</source>
        <translation>die Datei ist beschädigt: kein JSON-Objekt darin</translation>
    </message>
    <message>
        <source>must be 0 (constant quality) or 1 (bitrate)</source>
        <translation type="vanished">muss 0 (konstante Qualität) oder 1 (Bitrate) sein</translation>
    </message>
    <message>
        <source>must be a CRF from 0 to 51</source>
        <translation>muss ein CRF von 0 bis 51 sein</translation>
    </message>
    <message>
        <source>must be a bitrate from 1 to 1000000</source>
        <translation>muss eine Bitrate von 1 bis 1000000 sein</translation>
    </message>
    <message>
        <source>names no x264 preset of the form</source>
        <translation>nennt kein x264-Preset des Formulars</translation>
    </message>
    <message>
        <source>names no tune of the form</source>
        <translation>nennt keinen Tune des Formulars</translation>
    </message>
    <message>
        <source>must be 0, 1 or 2</source>
        <translation>muss 0, 1 oder 2 sein</translation>
    </message>
    <message>
        <source>must be a whole number from -6 to 6</source>
        <translation>muss eine ganze Zahl von -6 bis 6 sein</translation>
    </message>
    <message>
        <source>must be &quot;Off&quot; or a value up to 2 with six decimals</source>
        <translation>muss „Off“ oder ein Wert bis 2 mit sechs Nachkommastellen sein</translation>
    </message>
    <message>
        <source>must be &quot;Off&quot; or a value up to 1 with six decimals</source>
        <translation>muss „Off“ oder ein Wert bis 1 mit sechs Nachkommastellen sein</translation>
    </message>
    <message>
        <source>is false, but the deblocking values are not the tune&apos;s</source>
        <translation>ist false, aber die Deblocking-Werte sind nicht die des Tunes</translation>
    </message>
    <message>
        <source>is false, but the AQ strength is not the tune&apos;s</source>
        <translation>ist false, aber die AQ-Stärke ist nicht die des Tunes</translation>
    </message>
    <message>
        <source>is false, but the psy values are not the tune&apos;s</source>
        <translation>ist false, aber die Psy-Werte sind nicht die des Tunes</translation>
    </message>
    <message>
        <source>must be a whole number from 1 to 65535</source>
        <translation>muss eine ganze Zahl von 1 bis 65535 sein</translation>
    </message>
    <message>
        <source>must be one line</source>
        <translation>muss einzeilig sein</translation>
    </message>
    <message>
        <source>is 10, which the Baseline level (&quot;level&quot; 2) cannot hold</source>
        <translation>ist 10, was das Baseline-Level („level“ 2) nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>must be a whole number from 0 to 5</source>
        <translation>muss eine ganze Zahl von 0 bis 5 sein</translation>
    </message>
    <message>
        <source>and &quot;audioQualityTitle&quot; name no item of the audio quality menu</source>
        <translation>und „audioQualityTitle“ bezeichnen keinen Eintrag im Menü der Audioqualität</translation>
    </message>
    <message>
        <source>must be a size such as 700M or 4.7G</source>
        <translation>muss eine Größe wie 700M oder 4.7G sein</translation>
    </message>
    <message>
        <source>must be an SSIM from 1 to 100 dB</source>
        <translation>muss eine SSIM von 1 bis 100 dB sein</translation>
    </message>
    <message>
        <source>must be 0 (constant quality), 1 (bitrate), 2 (target size) or 3 (target quality)</source>
        <translation>muss 0 (konstante Qualität), 1 (Bitrate), 2 (Zielgröße) oder 3 (Zielqualität) sein</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>There is no preset named &quot;%1&quot;.</source>
        <translation>Es gibt kein Preset namens „%1“.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>PresetTitles</name>
    <message>
        <source>Placebo</source>
        <translation>Placebo</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Very Slow</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Very Fast</translation>
    </message>
    <message>
        <source>Super Fast</source>
        <translation>Super Fast</translation>
    </message>
    <message>
        <source>Ultra Fast</source>
        <translation>Ultra Fast</translation>
    </message>
</context>
<context>
    <name>PreviewOpener</name>
    <message>
        <source>Preview…</source>
        <translation>Vorschau …</translation>
    </message>
    <message>
        <source>See a frame of the source as these settings encode it, with the bitrate a 2-second sample comes to (Ctrl+P)</source>
        <translation>Ein Bild der Quelle so sehen, wie diese Einstellungen es kodieren, mit der Bitrate, die eine 2-sekündige Stichprobe ergibt (Strg+P)</translation>
    </message>
</context>
<context>
    <name>PreviewRun</name>
    <message>
        <source>exit status %1</source>
        <translation>Exit-Status %1</translation>
    </message>
    <message>
        <source>A target size or quality is turned into a bitrate or CRF when the job starts; choose a CRF or a bitrate to see the frame.</source>
        <translation>Eine Zielgröße oder -qualität wird beim Start des Auftrags in eine Bitrate oder einen CRF umgerechnet; wählen Sie einen CRF oder eine Bitrate, um das Bild zu sehen.</translation>
    </message>
    <message>
        <source>The preview&apos;s temporary folder could not be made: %1</source>
        <translation>Der temporäre Ordner der Vorschau konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Tessor&apos;s ffmpeg helper is missing from its installation. Install Tessor again.</source>
        <translation>Das ffmpeg-Hilfsprogramm fehlt in der Installation von Tessor. Installieren Sie Tessor erneut.</translation>
    </message>
    <message>
        <source>The source has no frame at %1.</source>
        <translation>Die Quelle hat bei %1 kein Bild.</translation>
    </message>
    <message>
        <source>ffmpeg could not read the source&apos;s frame at %1: %2</source>
        <translation>ffmpeg konnte das Bild der Quelle bei %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>ffmpeg could not read the source before %1: %2</source>
        <translation>ffmpeg konnte die Quelle vor %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>ffmpeg could not read the encoded sample: %1</source>
        <translation>ffmpeg konnte die kodierte Stichprobe nicht lesen: %1</translation>
    </message>
    <message>
        <source>The sample could not be encoded: %1</source>
        <translation>Die Stichprobe konnte nicht kodiert werden: %1</translation>
    </message>
    <message>
        <source>The subtitles to burn in could not be read: %1</source>
        <translation>Die einzubrennenden Untertitel konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>PreviewTexts</name>
    <message>
        <source>%1 Mbit/s</source>
        <translation>%1 Mbit/s</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>%1-second sample: %2</source>
        <translation>%1-Sekunden-Stichprobe: %2</translation>
    </message>
    <message>
        <source>%1-second sample: %2 ≈ %3 for %4 of video</source>
        <translation>%1-Sekunden-Stichprobe: %2 ≈ %3 für %4 Video</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The moment of the source to look at: arrows move a second, Page Up and Page Down a tenth of the source, Home and End to its start and end</source>
        <translation>Die Stelle der Quelle, die angezeigt wird: Pfeiltasten springen eine Sekunde, Bild auf und Bild ab ein Zehntel der Quelle, Pos1 und Ende an ihren Anfang und ihr Ende</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Encoded</source>
        <translation>Kodiert</translation>
    </message>
    <message>
        <source>Source frame</source>
        <translation>Bild der Quelle</translation>
    </message>
    <message>
        <source>Encoded frame</source>
        <translation>Kodiertes Bild</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>Show the source&apos;s picture in the encoded frame&apos;s place, cropped and sized as it, to see what the encode changes (Alt+C again to go back)</source>
        <translation>Das Bild der Quelle an der Stelle des kodierten Bildes zeigen, zugeschnitten und skaliert wie dieses, um zu sehen, was die Kodierung verändert (erneut Alt+V, um zurückzukehren)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Choose a source on the form first.</source>
        <translation>Wählen Sie zuerst im Formular eine Quelle.</translation>
    </message>
    <message>
        <source>A two-pass job&apos;s sample is encoded in both passes, the second with what the first found in these two seconds.</source>
        <translation>Die Stichprobe eines Auftrags mit zwei Durchgängen wird in beiden Durchgängen kodiert, der zweite mit dem, was der erste in diesen zwei Sekunden ermittelt hat.</translation>
    </message>
    <message>
        <source>The automatic crop has not been found yet: this frame is encoded uncropped.</source>
        <translation>Der automatische Zuschnitt ist noch nicht ermittelt: Dieses Bild wird ohne Zuschnitt kodiert.</translation>
    </message>
    <message>
        <source>Reading the source&apos;s frame…</source>
        <translation>Das Bild der Quelle wird gelesen …</translation>
    </message>
    <message>
        <source>Waiting for the source&apos;s frame…</source>
        <translation>Warten auf das Bild der Quelle …</translation>
    </message>
    <message>
        <source>Encoding a 2-second sample with x264…</source>
        <translation>Eine 2-sekündige Stichprobe wird mit x264 kodiert …</translation>
    </message>
    <message>
        <source>Decoding the encoded frame…</source>
        <translation>Das kodierte Bild wird dekodiert …</translation>
    </message>
    <message>
        <source>Source at %1: %2×%3</source>
        <translation>Quelle bei %1: %2×%3</translation>
    </message>
    <message>
        <source>Encoded: %1×%2</source>
        <translation>Kodiert: %1×%2</translation>
    </message>
    <message>
        <source>Source, as the encoded frame shows it (Compare)</source>
        <translation>Quelle, wie das kodierte Bild sie zeigt (Vergleichen)</translation>
    </message>
    <message>
        <source>Reading the subtitles to burn in…</source>
        <translation>Die einzubrennenden Untertitel werden gelesen …</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Startet …</translation>
    </message>
    <message>
        <source>%1% Completed, Pass %2/%3</source>
        <translation>%1 % erledigt, Durchgang %2/%3</translation>
    </message>
    <message>
        <source>FPS: %1</source>
        <translation>FPS: %1</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
    <message>
        <source>Paused at %1%, Pass %2/%3</source>
        <translation>Pausiert bei %1 %, Durchgang %2/%3</translation>
    </message>
    <message>
        <source>Encode failed, Pass %1/%2</source>
        <translation>Kodierung fehlgeschlagen, Durchgang %1/%2</translation>
    </message>
    <message>
        <source>Cancelled, Pass %1/%2</source>
        <translation>Abgebrochen, Durchgang %1/%2</translation>
    </message>
    <message>
        <source>Cancel the job (it asks first), or close the panel once the job has ended; Alt+C or Escape</source>
        <translation>Den Auftrag abbrechen (mit Rückfrage) oder das Fenster schließen, sobald der Auftrag beendet ist; Alt+C oder Esc</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>tessor: Standard output could not be written (%1); the job is stopped.
</source>
        <translation>tessor: Die Standardausgabe konnte nicht geschrieben werden (%1); der Auftrag wird beendet.
</translation>
    </message>
    <message>
        <source>%1%  pass %2/%3</source>
        <translation>%1 %  Durchgang %2/%3</translation>
    </message>
    <message>
        <source>  %1 fps</source>
        <translation>  %1 fps</translation>
    </message>
    <message>
        <source>  eta %1</source>
        <translation>  Restzeit %1</translation>
    </message>
    <message>
        <source>  est. size %1</source>
        <translation>  Größe ca. %1</translation>
    </message>
    <message>
        <source>  %1 % of the job</source>
        <translation>  %1 % des Auftrags</translation>
    </message>
    <message>
        <source>Converting the audio...
</source>
        <translation>Ton wird umgewandelt...
</translation>
    </message>
    <message>
        <source>Done: %1
</source>
        <translation>Fertig: %1
</translation>
    </message>
    <message>
        <source>tessor: stopped by signal %1; nothing was written.</source>
        <translation>tessor: durch Signal %1 beendet; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
</context>
<context>
    <name>QualityLevels</name>
    <message>
        <source>Visually lossless</source>
        <translation>Visuell verlustfrei</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Acceptable</source>
        <translation>Akzeptabel</translation>
    </message>
</context>
<context>
    <name>QueueCommand</name>
    <message>
        <source>tessor: Standard output could not be written (%1).
</source>
        <translation>tessor: Die Standardausgabe konnte nicht geschrieben werden (%1).
</translation>
    </message>
    <message>
        <source>tessor queue: %1
Try &apos;tessor queue --help&apos;.
</source>
        <translation>tessor queue: %1
„tessor queue --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>tessor: The saved queue could not be read
%1: %2.
</source>
        <translation>tessor: Die gespeicherte Warteschlange konnte nicht gelesen werden
%1: %2.
</translation>
    </message>
    <message>
        <source>Tessor (process %1) is using the job queue, so it is left alone. Run the queue in Tessor&apos;s window, or quit Tessor and run this command again.</source>
        <translation>Tessor (Prozess %1) verwendet die Auftragswarteschlange, daher bleibt sie unberührt. Führen Sie die Warteschlange im Fenster von Tessor aus, oder beenden Sie Tessor und führen Sie diesen Befehl erneut aus.</translation>
    </message>
    <message>
        <source>tessor: The saved queue could not be read
%1: %2.%3
</source>
        <translation>tessor: Die gespeicherte Warteschlange konnte nicht gelesen werden
%1: %2.%3
</translation>
    </message>
    <message>
        <source> Tessor kept the file as %1.</source>
        <translation> Tessor hat die Datei als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>tessor: The queue could not be saved
%1: %2. The saved file was left as it was.
</source>
        <translation>tessor: Die Warteschlange konnte nicht gespeichert werden
%1: %2. Die gespeicherte Datei blieb, wie sie war.
</translation>
    </message>
    <message>
        <source> (pass %1/%2, %3%)</source>
        <translation> (Durchgang %1/%2, %3 %)</translation>
    </message>
    <message>
        <source>tessor: The queue is empty. Add jobs with &apos;tessor queue add&apos; or in Tessor&apos;s queue window.
</source>
        <translation>tessor: Die Warteschlange ist leer. Fügen Sie Aufträge mit „tessor queue add“ oder im Warteschlangenfenster von Tessor hinzu.
</translation>
    </message>
    <message>
        <source>queue remove takes the number of one job, as queue list shows it.</source>
        <translation>queue remove erwartet die Nummer eines Auftrags, wie queue list sie zeigt.</translation>
    </message>
    <message>
        <source>tessor: There is no job %1 in the queue; tessor queue list shows their numbers.
</source>
        <translation>tessor: Es gibt keinen Auftrag %1 in der Warteschlange; tessor queue list zeigt ihre Nummern.
</translation>
    </message>
    <message>
        <source>Removed job %1: %2
</source>
        <translation>Auftrag %1 entfernt: %2
</translation>
    </message>
    <message>
        <source>queue clear takes --done: it removes the jobs that are done.</source>
        <translation>queue clear erwartet --done: Damit werden die fertigen Aufträge entfernt.</translation>
    </message>
    <message>
        <source>Removed %1 done jobs; %2 left in the queue.
</source>
        <translation>%1 fertige Aufträge entfernt; %2 verbleiben in der Warteschlange.
</translation>
    </message>
    <message>
        <source>tessor queue add: %1
Try &apos;tessor queue add --help&apos;.
</source>
        <translation>tessor queue add: %1
„tessor queue add --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>tessor: warning: %1
</source>
        <translation>tessor: Warnung: %1
</translation>
    </message>
    <message>
        <source>queue run takes --json or --quiet, not &quot;%1&quot;.</source>
        <translation>queue run erwartet --json oder --quiet, nicht „%1“.</translation>
    </message>
    <message>
        <source>tessor: %1 of the jobs in this run failed; tessor queue list shows each one&apos;s error.
</source>
        <translation>tessor: %1 der Aufträge dieses Laufs sind fehlgeschlagen; tessor queue list zeigt jeweils den Fehler.
</translation>
    </message>
    <message>
        <source>queue export takes one folder for the jobs&apos; settings files, and --table.</source>
        <translation>queue export erwartet einen Ordner für die Einstellungsdateien der Aufträge, und --table.</translation>
    </message>
    <message>
        <source>tessor: Job %1 (%2) has a file outside the current folder. Run the export from a folder that holds the jobs&apos; sources, destinations and FOLDER.
</source>
        <translation>tessor: Auftrag %1 (%2) hat eine Datei außerhalb des aktuellen Ordners. Führen Sie den Export in einem Ordner aus, der die Quellen und Ziele der Aufträge und FOLDER enthält.
</translation>
    </message>
    <message>
        <source>tessor: The folder %1 could not be made.
</source>
        <translation>tessor: Der Ordner %1 konnte nicht angelegt werden.
</translation>
    </message>
    <message>
        <source>tessor: %1 could not be written: %2.
</source>
        <translation>tessor: %1 konnte nicht geschrieben werden: %2.
</translation>
    </message>
    <message>
        <source>Usage: tessor queue list
       tessor queue add [options] SOURCE
       tessor queue remove N
       tessor queue clear --done
       tessor queue run [--json|--quiet]
       tessor queue export [--table] FOLDER
The saved queue the window uses.

  list     One job a line: its place, state, source, destination, settings and,
           for a failed job, x264&apos;s error line (fields separated by tabs).
           An empty queue is said on standard error.
  add      Add a job, with the options of tessor encode (tessor queue add --help).
  remove   Take job N (its place in list) out of the queue; no file is touched.
  clear    With --done: take every done job out of the queue.
  run      Run the waiting jobs without a window, one at a time, from the top.
           Refused while Tessor&apos;s window holds the queue.
  export   Write each waiting job&apos;s settings into FOLDER and print one
           &apos;tessor encode --settings FILE&apos; line per job. With --table, one line
           per job instead: the settings file, the source and the destination,
           separated by tabs and relative to the current folder (for GNU parallel).

Exit status: 0 done; 1 a job failed or the queue could not be used; 2 bad usage;
130 or 143 stopped by SIGINT or SIGTERM (the running job comes back interrupted).
Standard output that cannot be written ends the command with status 1 (a running
job is stopped and comes back interrupted).
</source>
        <translation>Aufruf: tessor queue list
        tessor queue add [Optionen] SOURCE
        tessor queue remove N
        tessor queue clear --done
        tessor queue run [--json|--quiet]
        tessor queue export [--table] FOLDER
Die gespeicherte Warteschlange, die das Fenster verwendet.

  list     Ein Auftrag pro Zeile: seine Position, sein Zustand, Quelle, Ziel,
           Einstellungen und bei einem fehlgeschlagenen Auftrag die Fehlerzeile
           von x264 (Felder durch Tabulatoren getrennt).
           Eine leere Warteschlange wird auf der Standardfehlerausgabe gemeldet.
  add      Einen Auftrag hinzufügen, mit den Optionen von tessor encode
           (tessor queue add --help).
  remove   Auftrag N (seine Position in list) aus der Warteschlange nehmen;
           keine Datei wird angerührt.
  clear    Mit --done: jeden fertigen Auftrag aus der Warteschlange nehmen.
  run      Die wartenden Aufträge ohne Fenster ausführen, einen nach dem
           anderen, von oben. Abgelehnt, solange das Fenster von Tessor die
           Warteschlange hält.
  export   Die Einstellungen jedes wartenden Auftrags nach FOLDER schreiben und
           pro Auftrag eine Zeile „tessor encode --settings FILE“ ausgeben.
           Mit --table stattdessen eine Zeile pro Auftrag: die
           Einstellungsdatei, die Quelle und das Ziel, durch Tabulatoren
           getrennt und relativ zum aktuellen Ordner (für GNU parallel).

Exit-Status: 0 fertig; 1 ein Auftrag ist fehlgeschlagen oder die Warteschlange
konnte nicht verwendet werden; 2 falscher Aufruf; 130 oder 143 durch SIGINT
oder SIGTERM beendet (der laufende Auftrag kehrt als unterbrochen zurück).
Kann die Standardausgabe nicht geschrieben werden, endet der Befehl mit Status
1 (ein laufender Auftrag wird beendet und kehrt als unterbrochen zurück).
</translation>
    </message>
    <message>
        <source>No queue command was given.</source>
        <translation>Es wurde kein Warteschlangenbefehl angegeben.</translation>
    </message>
    <message>
        <source>queue list takes no arguments.</source>
        <translation>queue list erwartet keine Argumente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a queue command.</source>
        <translation>„%1“ ist kein Warteschlangenbefehl.</translation>
    </message>
</context>
<context>
    <name>QueueConflicts</name>
    <message>
        <source>job %1 (%2 → %3)</source>
        <translation>Auftrag %1 (%2 → %3)</translation>
    </message>
    <message>
        <source>Destination already queued</source>
        <translation>Ziel bereits in der Warteschlange</translation>
    </message>
    <message>
        <source>Queued %1 already writes this destination. Choose another destination, or remove that job from the queue.</source>
        <translation>%1 in der Warteschlange schreibt bereits dieses Ziel. Wählen Sie ein anderes Ziel oder entfernen Sie jenen Auftrag aus der Warteschlange.</translation>
    </message>
    <message>
        <source>Destination is a queued source</source>
        <translation>Ziel ist eine Quelle in der Warteschlange</translation>
    </message>
    <message>
        <source>This destination is the source of queued %1, which would read it after this job had replaced it. Choose another destination.</source>
        <translation>Dieses Ziel ist die Quelle von %1 in der Warteschlange, der es lesen würde, nachdem dieser Auftrag es ersetzt hätte. Wählen Sie ein anderes Ziel.</translation>
    </message>
</context>
<context>
    <name>QueueDocument</name>
    <message>
        <source>job %1: %2</source>
        <translation>Auftrag %1: %2</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>ist kein Objekt</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>unbekanntes Feld „%1“</translation>
    </message>
    <message>
        <source>missing field &quot;%1&quot;</source>
        <translation>fehlendes Feld „%1“</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; has the wrong type</source>
        <translation>Feld „%1“ hat den falschen Typ</translation>
    </message>
    <message>
        <source>empty id</source>
        <translation>leere ID</translation>
    </message>
    <message>
        <source>unknown state &quot;%1&quot;</source>
        <translation>unbekannter Zustand „%1“</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2)</source>
        <translation>kein gültiges JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a Tessor queue</source>
        <translation>keine Tessor-Warteschlange</translation>
    </message>
    <message>
        <source>no format version</source>
        <translation>keine Formatversion</translation>
    </message>
    <message>
        <source>format version %1, this Tessor reads version %2</source>
        <translation>Formatversion %1, diese Version von Tessor liest Version %2</translation>
    </message>
    <message>
        <source>no list of jobs</source>
        <translation>keine Liste von Aufträgen</translation>
    </message>
    <message>
        <source>job %1: the id of an earlier job</source>
        <translation>Auftrag %1: die ID eines früheren Auftrags</translation>
    </message>
</context>
<context>
    <name>QueueEstimate</name>
    <message>
        <source>Only a waiting job can be estimated.</source>
        <translation>Nur ein wartender Auftrag kann geschätzt werden.</translation>
    </message>
</context>
<context>
    <name>QueueJob</name>
    <message>
        <source>The saved settings could not be read: %1</source>
        <translation>Die gespeicherten Einstellungen konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The saved settings cannot be used: %1.</source>
        <translation>Die gespeicherten Einstellungen sind nicht verwendbar: %1.</translation>
    </message>
</context>
<context>
    <name>QueueLock</name>
    <message>
        <source>The job queue is in use</source>
        <translation>Die Auftragswarteschlange wird verwendet</translation>
    </message>
    <message>
        <source>A tessor queue command (process %1) is using the job queue. This window can still encode one file at a time; add jobs to the queue when the command has ended.</source>
        <translation>Ein Befehl „tessor queue“ (Prozess %1) verwendet die Auftragswarteschlange. Dieses Fenster kann weiterhin einzelne Dateien kodieren; fügen Sie Aufträge zur Warteschlange hinzu, wenn der Befehl beendet ist.</translation>
    </message>
    <message>
        <source>Another Tessor window (process %1) is using the job queue. This window can still encode one file at a time; add jobs to the queue in the other window.</source>
        <translation>Ein anderes Tessor-Fenster (Prozess %1) verwendet die Auftragswarteschlange. Dieses Fenster kann weiterhin einzelne Dateien kodieren; fügen Sie Aufträge im anderen Fenster zur Warteschlange hinzu.</translation>
    </message>
    <message>
        <source>The folder %1, where Tessor keeps the job queue, does not exist and could not be created.</source>
        <translation>Der Ordner %1, in dem Tessor die Auftragswarteschlange aufbewahrt, existiert nicht und konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1, where Tessor keeps the job queue, is a file, not a folder.</source>
        <translation>%1, wo Tessor die Auftragswarteschlange aufbewahrt, ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1, where Tessor keeps the job queue, cannot be written to.</source>
        <translation>In den Ordner %1, in dem Tessor die Auftragswarteschlange aufbewahrt, kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The job queue cannot be saved</source>
        <translation>Die Auftragswarteschlange kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source> This window can still encode one file at a time. To use the queue, make the folder writable and start Tessor again.</source>
        <translation> Dieses Fenster kann weiterhin einzelne Dateien kodieren. Um die Warteschlange zu verwenden, machen Sie den Ordner beschreibbar und starten Sie Tessor neu.</translation>
    </message>
</context>
<context>
    <name>QueuePreflight</name>
    <message>
        <source>The source file could not be found.</source>
        <translation>Die Quelldatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Not encoded: the source changed after the job was added.</source>
        <translation>Nicht kodiert: Die Quelle hat sich geändert, nachdem der Auftrag hinzugefügt wurde.</translation>
    </message>
    <message>
        <source>The destination is a folder.</source>
        <translation>Das Ziel ist ein Ordner.</translation>
    </message>
    <message>
        <source>Not overwritten: the destination appeared after the job was added.</source>
        <translation>Nicht überschrieben: Das Ziel ist entstanden, nachdem der Auftrag hinzugefügt wurde.</translation>
    </message>
</context>
<context>
    <name>QueueRunner</name>
    <message>
        <source>The saved queue could not be read</source>
        <translation>Die gespeicherte Warteschlange konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: %2. Tessor moved the file, unchanged, to %3 and starts with an empty queue. To get those jobs back, quit Tessor, make that file readable and rename it to %4.</source>
        <translation>%1: %2. Tessor hat die Datei unverändert nach %3 verschoben und beginnt mit einer leeren Warteschlange. Um diese Aufträge zurückzuholen, beenden Sie Tessor, machen Sie jene Datei lesbar und benennen Sie sie in %4 um.</translation>
    </message>
    <message>
        <source>Tessor kept the file as %1 and starts with an empty queue. What was wrong: %2.</source>
        <translation>Tessor hat die Datei als %1 aufbewahrt und beginnt mit einer leeren Warteschlange. Der Fehler: %2.</translation>
    </message>
    <message>
        <source>%1: %2. Tessor could not move it aside either, so it leaves the file as it is and starts with an empty queue that is not saved: jobs added now are lost when Tessor quits. Make the file readable, or move it away, and start Tessor again.</source>
        <translation>%1: %2. Tessor konnte sie auch nicht beiseiteschieben, lässt die Datei daher, wie sie ist, und beginnt mit einer leeren Warteschlange, die nicht gespeichert wird: Jetzt hinzugefügte Aufträge gehen verloren, wenn Tessor beendet wird. Machen Sie die Datei lesbar oder verschieben Sie sie, und starten Sie Tessor neu.</translation>
    </message>
    <message>
        <source>The job queue has not been opened yet.</source>
        <translation>Die Auftragswarteschlange wurde noch nicht geöffnet.</translation>
    </message>
    <message>
        <source>The job queue is not available</source>
        <translation>Die Auftragswarteschlange ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Confirm Changed Source</source>
        <translation>Geänderte Quelle bestätigen</translation>
    </message>
    <message>
        <source>%1 changed after this job was added to the queue: it may be another video now. Do you want to encode it as it is now?</source>
        <translation>%1 hat sich geändert, nachdem dieser Auftrag zur Warteschlange hinzugefügt wurde: Es kann jetzt ein anderes Video sein. Möchten Sie es so kodieren, wie es jetzt ist?</translation>
    </message>
    <message>
        <source>Confirm Overwrite</source>
        <translation>Überschreiben bestätigen</translation>
    </message>
    <message>
        <source>%1 appeared after this job was added to the queue. Do you want to overwrite it?</source>
        <translation>%1 ist entstanden, nachdem dieser Auftrag zur Warteschlange hinzugefügt wurde. Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>The queue could not be saved</source>
        <translation>Die Warteschlange konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1: %2. The saved file was left as it was. Free some space on that disk or make the folder writable: the next change then saves the whole queue. Until a save succeeds, changes are lost if Tessor stops.</source>
        <translation>%1: %2. Die gespeicherte Datei blieb, wie sie war. Schaffen Sie Platz auf diesem Laufwerk oder machen Sie den Ordner beschreibbar: Die nächste Änderung speichert dann die ganze Warteschlange. Bis ein Speichern gelingt, gehen Änderungen verloren, wenn Tessor endet.</translation>
    </message>
    <message>
        <source>Queued jobs failed</source>
        <translation>Aufträge in der Warteschlange fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 of the jobs in this run failed. The queue window shows each one&apos;s error; Retry puts a job back in line.</source>
        <translation>%1 der Aufträge dieses Laufs sind fehlgeschlagen. Das Warteschlangenfenster zeigt jeweils den Fehler; „Wiederholen“ stellt einen Auftrag wieder in die Reihe.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>the saved queue there could not be read, so Tessor does not write over it</source>
        <translation>die dort gespeicherte Warteschlange konnte nicht gelesen werden, daher überschreibt Tessor sie nicht</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>QueueTableModel</name>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>QueueWindow</name>
    <message>
        <source>Tessor — Queue</source>
        <translation>Tessor – Warteschlange</translation>
    </message>
    <message>
        <source>&amp;Start Queue</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Run the waiting jobs one after another, from the top</source>
        <translation>Die wartenden Aufträge nacheinander ausführen, von oben</translation>
    </message>
    <message>
        <source>Sto&amp;p After This Job</source>
        <translation>Danach anhal&amp;ten</translation>
    </message>
    <message>
        <source>Let the running job finish, then start no other</source>
        <translation>Den laufenden Auftrag fertigstellen, dann keinen weiteren starten</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pausieren</translation>
    </message>
    <message>
        <source>Stop the running job where it stands, to go on later</source>
        <translation>Den laufenden Auftrag an der aktuellen Stelle anhalten, um später fortzufahren</translation>
    </message>
    <message>
        <source>What happens once the queue has run, after a minute in which it can be cancelled</source>
        <translation>Was geschieht, wenn die Warteschlange abgearbeitet ist – nach einer Minute, in der es sich noch abbrechen lässt</translation>
    </message>
    <message>
        <source>&amp;When done:</source>
        <translation>Dana&amp;ch:</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Nach oben</translation>
    </message>
    <message>
        <source>Run this job earlier</source>
        <translation>Diesen Auftrag früher ausführen</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Run this job later</source>
        <translation>Diesen Auftrag später ausführen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Take this job out of the queue; no file is touched</source>
        <translation>Diesen Auftrag aus der Warteschlange nehmen; keine Datei wird angerührt</translation>
    </message>
    <message>
        <source>Re&amp;try</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Put a failed, cancelled or interrupted job back in line</source>
        <translation>Einen fehlgeschlagenen, abgebrochenen oder unterbrochenen Auftrag wieder in die Reihe stellen</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>Ordner &amp;öffnen</translation>
    </message>
    <message>
        <source>Show the folder that holds this job&apos;s encoded file</source>
        <translation>Den Ordner zeigen, der die kodierte Datei dieses Auftrags enthält</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Change this waiting job&apos;s files and settings on the form</source>
        <translation>Die Dateien und Einstellungen dieses wartenden Auftrags im Formular ändern</translation>
    </message>
    <message>
        <source>Watc&amp;h Folders…</source>
        <translation>&amp;Ordner überwachen …</translation>
    </message>
    <message>
        <source>Folders whose new videos become waiting jobs by themselves</source>
        <translation>Ordner, deren neue Videos von selbst zu wartenden Aufträgen werden</translation>
    </message>
    <message>
        <source>&amp;Jobs:</source>
        <translation>&amp;Aufträge:</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>Add &amp;Files…</source>
        <translation>&amp;Dateien …</translation>
    </message>
    <message>
        <source>Add several videos as waiting jobs, each with the settings chosen beside; you can also drop files here</source>
        <translation>Mehrere Videos als wartende Aufträge hinzufügen, jedes mit den daneben gewählten Einstellungen; Sie können Dateien auch hier ablegen</translation>
    </message>
    <message>
        <source>The settings the added videos are encoded with</source>
        <translation>Die Einstellungen, mit denen die hinzugefügten Videos kodiert werden</translation>
    </message>
    <message>
        <source>Settings for added files</source>
        <translation>Einstellungen für hinzugefügte Dateien</translation>
    </message>
    <message>
        <source>Settings to choose from</source>
        <translation>Einstellungen zur Auswahl</translation>
    </message>
    <message>
        <source>&amp;New jobs use:</source>
        <translation>&amp;Hinzufügen mit:</translation>
    </message>
    <message>
        <source>Add Fold&amp;er…</source>
        <translation>O&amp;rdner …</translation>
    </message>
    <message>
        <source>Add every video in a folder and its subfolders; the encoded files go into the same subfolders of a folder you choose</source>
        <translation>Jedes Video in einem Ordner und seinen Unterordnern hinzufügen; die kodierten Dateien kommen in dieselben Unterordner eines Ordners Ihrer Wahl</translation>
    </message>
    <message>
        <source>Job details</source>
        <translation>Auftragsdetails</translation>
    </message>
    <message>
        <source>Select a job to see its state, files and settings in full.</source>
        <translation>Wählen Sie einen Auftrag, um seinen Zustand, seine Dateien und Einstellungen vollständig zu sehen.</translation>
    </message>
    <message>
        <source>Detai&amp;ls:</source>
        <translation>Detai&amp;ls:</translation>
    </message>
    <message>
        <source>%1
Settings: %2
Source: %3
Destination: %4</source>
        <translation>%1
Einstellungen: %2
Quelle: %3
Ziel: %4</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused, pass %1/%2, %3 %</source>
        <translation>Pausiert, Durchgang %1/%2, %3 %</translation>
    </message>
    <message>
        <source>Running, pass %1/%2, %3 %</source>
        <translation>Läuft, Durchgang %1/%2, %3 %</translation>
    </message>
    <message>
        <source>, %1 % of the job</source>
        <translation>, %1 % des Auftrags</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source> (video only)</source>
        <translation> (nur Video)</translation>
    </message>
    <message>
        <source>R&amp;esume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>O&amp;rdner …</translation>
    </message>
    <message>
        <source>The job could not be paused</source>
        <translation>Der Auftrag konnte nicht pausiert werden</translation>
    </message>
    <message>
        <source>No job of the queue is running at the moment, or Tessor could not stop its programs safely; the queue goes on.</source>
        <translation>Im Moment läuft kein Auftrag der Warteschlange, oder Tessor konnte seine Programme nicht sicher anhalten; die Warteschlange läuft weiter.</translation>
    </message>
    <message>
        <source>The folder could not be opened</source>
        <translation>Der Ordner konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No program to show folders was found for %1. Open it with your file manager.</source>
        <translation>Für %1 wurde kein Programm zum Anzeigen von Ordnern gefunden. Öffnen Sie ihn mit Ihrer Dateiverwaltung.</translation>
    </message>
    <message>
        <source>The form&apos;s settings</source>
        <translation>Die Einstellungen des Formulars</translation>
    </message>
    <message>
        <source>Looking for videos in %1…</source>
        <translation>Suche nach Videos in %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>No videos were found</source>
        <translation>Es wurden keine Videos gefunden</translation>
    </message>
    <message>
        <source>%1 and its subfolders hold no files with a video&apos;s name (.mkv, .mp4, .mov...). Choose the folder that holds the videos.</source>
        <translation>%1 und seine Unterordner enthalten keine Dateien mit dem Namen eines Videos (.mkv, .mp4, .mov …). Wählen Sie den Ordner, der die Videos enthält.</translation>
    </message>
    <message>
        <source>The files were not added</source>
        <translation>Die Dateien wurden nicht hinzugefügt</translation>
    </message>
    <message>
        <source>The preset could not be read: %1</source>
        <translation>Das Preset konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>In %1, %2. Correct it, then add the files again.</source>
        <translation>Fehler in %1: %2. Korrigieren Sie das und fügen Sie die Dateien dann erneut hinzu.</translation>
    </message>
    <message>
        <source>the form&apos;s settings</source>
        <translation>den Einstellungen des Formulars</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot;</source>
        <translation>dem Preset „%1“</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation>keine Datei auf diesem Rechner</translation>
    </message>
    <message>
        <source>the folder the encoded files go to; its files are not added</source>
        <translation>der Ordner, in den die kodierten Dateien kommen; seine Dateien werden nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Reading the videos…</source>
        <translation>Die Videos werden gelesen …</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Reading %1 (%2 of %3)…</source>
        <translation>%1 wird gelesen (%2 von %3) …</translation>
    </message>
    <message>
        <source>Only %1 of the %2 added jobs are saved. %3: %4. The jobs not saved are lost when Tessor stops: free some space on that disk or make the folder writable (the next change then saves the whole queue), or export the queue to another disk when you quit.</source>
        <translation>Nur %1 der %2 hinzugefügten Aufträge sind gespeichert. %3: %4. Die nicht gespeicherten Aufträge gehen verloren, wenn Tessor endet: Schaffen Sie Platz auf diesem Laufwerk oder machen Sie den Ordner beschreibbar (die nächste Änderung speichert dann die ganze Warteschlange), oder exportieren Sie die Warteschlange beim Beenden auf ein anderes Laufwerk.</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>Nichts hinzuzufügen</translation>
    </message>
    <message>
        <source>Only video files on this computer can be added to the queue.</source>
        <translation>Nur Videodateien auf diesem Rechner können zur Warteschlange hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Esti&amp;mate</source>
        <translation>Sch&amp;ätzen</translation>
    </message>
    <message>
        <source>Estimate this waiting job&apos;s file size and encode time from short samples of its source, encoded as the job will encode them</source>
        <translation>Dateigröße und Kodierdauer dieses wartenden Auftrags aus kurzen Stichproben seiner Quelle schätzen, so kodiert, wie der Auftrag sie kodieren wird</translation>
    </message>
    <message>
        <source>Sample encodes: %1 of %2. Press to stop.</source>
        <translation>Stichproben-Kodierungen: %1 von %2. Zum Stoppen drücken.</translation>
    </message>
    <message>
        <source>The job could not be estimated</source>
        <translation>Der Auftrag konnte nicht geschätzt werden</translation>
    </message>
    <message>
        <source>Stop Esti&amp;mate</source>
        <translation>Sch&amp;ätzen stoppen</translation>
    </message>
    <message>
        <source>• %1/: %2</source>
        <extracomment>A folder left out: its name, and why</extracomment>
        <translation>• %1/: %2</translation>
    </message>
</context>
<context>
    <name>RememberedPlaces</name>
    <message>
        <source>it could not be read (check its permissions)</source>
        <translation>sie konnte nicht gelesen werden (prüfen Sie ihre Zugriffsrechte)</translation>
    </message>
    <message>
        <source>it is not a settings file Tessor can read</source>
        <translation>sie ist keine Einstellungsdatei, die Tessor lesen kann</translation>
    </message>
</context>
<context>
    <name>SampleEncode</name>
    <message>
        <source>No x264 command could be built for the sample.</source>
        <translation>Für die Stichprobe konnte kein x264-Befehl erstellt werden.</translation>
    </message>
    <message>
        <source>x264 could not start: %1</source>
        <translation>x264 konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>x264 ended with status %1 on a sample.</source>
        <translation>x264 endete bei einer Stichprobe mit Status %1.</translation>
    </message>
</context>
<context>
    <name>SampleEstimation</name>
    <message>
        <source>%1 samples × up to %2 encodes</source>
        <translation>%1 Stichproben × bis zu %2 Läufe</translation>
    </message>
    <message>
        <source>The source&apos;s duration is not known, so its samples cannot be placed.</source>
        <translation>Die Dauer der Quelle ist nicht bekannt, daher können ihre Stichproben nicht platziert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size: give megabytes or gigabytes, such as 700M or 4.7G.</source>
        <translation>„%1“ ist keine Größe: Geben Sie Megabyte oder Gigabyte an, etwa 700M oder 4.7G.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an SSIM in dB, such as 20.</source>
        <translation>„%1“ ist kein SSIM-Wert in dB, etwa 20.</translation>
    </message>
    <message>
        <source>The CRF range %1 to %2 is not one x264 takes: give two CRFs from 0 to 51, the lower first.</source>
        <translation>Der CRF-Bereich %1 bis %2 ist keiner, den x264 annimmt: Geben Sie zwei CRF-Werte von 0 bis 51 an, den niedrigeren zuerst.</translation>
    </message>
    <message>
        <source>Tessor has no folder for its temporary files: %1</source>
        <translation>Tessor hat keinen Ordner für seine temporären Dateien: %1</translation>
    </message>
    <message>
        <source>A sample could not be encoded: %1</source>
        <translation>Eine Stichprobe konnte nicht kodiert werden: %1</translation>
    </message>
    <message>
        <source>x264 gave no SSIM for a sample.</source>
        <translation>x264 lieferte für eine Stichprobe keinen SSIM-Wert.</translation>
    </message>
    <message>
        <source>A sample could not be measured: %1</source>
        <translation>Eine Stichprobe konnte nicht gemessen werden: %1</translation>
    </message>
    <message>
        <source>No sample gave a frame.</source>
        <translation>Keine Stichprobe lieferte ein Bild.</translation>
    </message>
    <message>
        <source>x264 did not say how many frames each sample has.</source>
        <translation>x264 hat nicht angegeben, wie viele Bilder jede Stichprobe hat.</translation>
    </message>
</context>
<context>
    <name>SampleMux</name>
    <message>
        <source>Tessor has no folder for its temporary files: %1</source>
        <translation>Tessor hat keinen Ordner für seine temporären Dateien: %1</translation>
    </message>
    <message>
        <source>Tessor&apos;s %1 helper is missing from its installation. Install Tessor again.</source>
        <translation>Das Hilfsprogramm %1 fehlt in der Installation von Tessor. Installieren Sie Tessor erneut.</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 konnte nicht starten: %2</translation>
    </message>
    <message>
        <source>%1 could not measure a sample: %2</source>
        <translation>%1 konnte eine Stichprobe nicht messen: %2</translation>
    </message>
    <message>
        <source>ffprobe found no video in a muxed sample.</source>
        <translation type="vanished">ffprobe hat in einer gemuxten Stichprobe kein Video gefunden.</translation>
    </message>
    <message>
        <source>No video was found in a muxed sample.</source>
        <translation>In einer gemuxten Stichprobe wurde kein Video gefunden.</translation>
    </message>
</context>
<context>
    <name>SampleRunner</name>
    <message>
        <source>Tessor&apos;s ffmpeg helper is missing from its installation. Install Tessor again.</source>
        <translation>Das ffmpeg-Hilfsprogramm fehlt in der Installation von Tessor. Installieren Sie Tessor erneut.</translation>
    </message>
    <message>
        <source>ffmpeg could not start: %1</source>
        <translation>ffmpeg konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>ffmpeg could not read the source&apos;s picture: %1</source>
        <translation>ffmpeg konnte das Bild der Quelle nicht lesen: %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>Exit-Status %1</translation>
    </message>
</context>
<context>
    <name>SettingsSummary</name>
    <message>
        <source>no audio</source>
        <translation>kein Ton</translation>
    </message>
    <message>
        <source>AAC %1</source>
        <translation>AAC %1</translation>
    </message>
    <message>
        <source>MP3 q%1</source>
        <translation>MP3 q%1</translation>
    </message>
    <message>
        <source>MP3 %1</source>
        <translation>MP3 %1</translation>
    </message>
    <message>
        <source>ALAC</source>
        <translation>ALAC</translation>
    </message>
    <message>
        <source>audio copied</source>
        <translation>Ton kopiert</translation>
    </message>
    <message>
        <source>audio mode %1</source>
        <translation>Audiomodus %1</translation>
    </message>
    <message>
        <source>CRF %1</source>
        <translation>CRF %1</translation>
    </message>
    <message>
        <source>%1 kbit/s, 2 passes</source>
        <translation>%1 kbit/s, 2 Durchgänge</translation>
    </message>
    <message>
        <source>extra: %1</source>
        <translation>Zusatzoptionen: %1</translation>
    </message>
    <message>
        <source>settings unreadable: %1</source>
        <translation>Einstellungen unlesbar: %1</translation>
    </message>
    <message>
        <source>Preset: %1 · %2</source>
        <translation>Preset: %1 · %2</translation>
    </message>
    <message>
        <source>crop auto</source>
        <translation>Zuschnitt automatisch</translation>
    </message>
    <message>
        <source>crop %1</source>
        <extracomment>%1: the pixels cut at the left, top, right and bottom edges, as &quot;8,0,8,0&quot;</extracomment>
        <translation>Zuschnitt %1</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>%1×%2</source>
        <extracomment>The picture&apos;s size asked for: width × height</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>audio tracks: %1</source>
        <extracomment>%1: a rule (&quot;all&quot;, &quot;none&quot;, &quot;first&quot;, or numbers and languages such as &quot;eng,jpn&quot;), kept as written</extracomment>
        <translation>Audiospuren: %1</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>Untertitel: %1</translation>
    </message>
    <message>
        <source>no chapters</source>
        <translation>keine Kapitel</translation>
    </message>
    <message>
        <source>size %1B, 2 passes</source>
        <translation>Größe %1B, 2 Durchgänge</translation>
    </message>
    <message>
        <source>SSIM %1 dB, CRF %2-%3</source>
        <translation>SSIM %1 dB, CRF %2-%3</translation>
    </message>
</context>
<context>
    <name>ShownNumbers</name>
    <message>
        <source>%1%</source>
        <extracomment>A percent; %1 is the number in the user&apos;s locale (some write &quot;12,5 %&quot;).</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>SizeEstimate</name>
    <message>
        <source>≈ %1 for %2</source>
        <translation>≈ %1 für %2</translation>
    </message>
    <message>
        <source> (video only)</source>
        <translation> (nur Video)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Encoding %1</source>
        <translation>%1 wird kodiert</translation>
    </message>
</context>
<context>
    <name>SliderLabelText</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>SourceChecks</name>
    <message>
        <source>Picture too small</source>
        <translation>Bild zu klein</translation>
    </message>
    <message>
        <source>%1 is %2x%3 pixels. x264 needs a picture of at least 2x2 pixels; choose another source.</source>
        <translation>%1 ist %2x%3 Pixel groß. x264 braucht ein Bild von mindestens 2x2 Pixeln; wählen Sie eine andere Quelle.</translation>
    </message>
    <message>
        <source>Odd picture size</source>
        <translation type="vanished">Ungerade Bildgröße</translation>
    </message>
    <message>
        <source>%1 is %2x%3 pixels with %4 colour, which x264 cannot read at an odd size. Convert it to an even size first (for example with ffmpeg&apos;s crop filter), then choose the converted file.</source>
        <translation type="vanished">%1 ist %2x%3 Pixel groß, mit dem Farbformat %4, das x264 in ungerader Größe nicht lesen kann. Wandeln Sie die Datei zuerst in eine gerade Größe um (zum Beispiel mit dem crop-Filter von ffmpeg) und wählen Sie dann die umgewandelte Datei.</translation>
    </message>
    <message>
        <source>No video stream found</source>
        <translation>Kein Videostrom gefunden</translation>
    </message>
    <message>
        <source>No video stream was found in the file.</source>
        <translation>In der Datei wurde kein Videostrom gefunden.</translation>
    </message>
    <message>
        <source>No video size found</source>
        <translation>Keine Videogröße gefunden</translation>
    </message>
    <message>
        <source>The size of the video stream could not be read.</source>
        <translation>Die Größe des Videostroms konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No audio stream found</source>
        <translation>Kein Audiostrom gefunden</translation>
    </message>
    <message>
        <source>No audio stream was found in the file.</source>
        <translation>In der Datei wurde kein Audiostrom gefunden.</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Step %1</source>
        <translation>%1 schrittweise ändern</translation>
    </message>
    <message>
        <source>Step %1 up</source>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Step %1 down</source>
        <translation>%1 verringern</translation>
    </message>
</context>
<context>
    <name>SubtitleExtraction</name>
    <message>
        <source>exit status %1</source>
        <translation>Exit-Status %1</translation>
    </message>
    <message>
        <source>No file could be made for them in %1: %2</source>
        <translation>In %1 konnte keine Datei für sie angelegt werden: %2</translation>
    </message>
    <message>
        <source>ffmpeg could not copy subtitle track %1 out of the source: %2</source>
        <translation>ffmpeg konnte die Untertitelspur %1 nicht aus der Quelle kopieren: %2</translation>
    </message>
</context>
<context>
    <name>SystemPower</name>
    <message>
        <source>there is no system bus to reach logind</source>
        <translation>es gibt keinen Systembus, um logind zu erreichen</translation>
    </message>
    <message>
        <source>logind is not running on this system</source>
        <translation>logind läuft auf diesem System nicht</translation>
    </message>
    <message>
        <source>logind refused: %1</source>
        <translation>logind hat abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>TargetSize</name>
    <message>
        <source>The source&apos;s duration is not known, so no bitrate can make the file a given size. Choose a bitrate instead.</source>
        <translation>Die Dauer der Quelle ist nicht bekannt, daher kann keine Bitrate die Datei auf eine bestimmte Größe bringen. Wählen Sie stattdessen eine Bitrate.</translation>
    </message>
    <message>
        <source>A file of %1 cannot be made: the audio alone takes %2 and the container %3. Choose at least %4.</source>
        <translation>Eine Datei von %1 ist nicht möglich: Der Ton allein braucht %2 und der Container %3. Wählen Sie mindestens %4.</translation>
    </message>
    <message>
        <source>A file of %1 leaves the video %2 kbit/s, under the %3 kbit/s below which any picture falls apart. Choose at least %4.</source>
        <translation>Eine Datei von %1 lässt dem Video %2 kbit/s, weniger als die %3 kbit/s, unter denen jedes Bild zerfällt. Wählen Sie mindestens %4.</translation>
    </message>
</context>
<context>
    <name>TaskWrapper</name>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>TessorController</name>
    <message>
        <source>The video to encode; x264 reads it as its input file</source>
        <translation>Das zu kodierende Video; x264 liest es als Eingabedatei</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wählen …</translation>
    </message>
    <message>
        <source>Choose the source video</source>
        <translation>Quellvideo wählen</translation>
    </message>
    <message>
        <source>Choose source video…</source>
        <translation>Quellvideo wählen …</translation>
    </message>
    <message>
        <source>Where the soundtrack comes from (--audiofile); empty means no audio</source>
        <translation>Woher der Ton kommt (--audiofile); leer bedeutet kein Ton</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>Wä&amp;hlen …</translation>
    </message>
    <message>
        <source>Choose a separate audio file</source>
        <translation>Eine separate Audiodatei wählen</translation>
    </message>
    <message>
        <source>Choose audio source…</source>
        <translation>Audioquelle wählen …</translation>
    </message>
    <message>
        <source>The file x264 writes (-o); it must end in .mkv or .mp4</source>
        <translation>Die Datei, die x264 schreibt (-o); sie muss auf .mkv oder .mp4 enden</translation>
    </message>
    <message>
        <source>Ch&amp;oose…</source>
        <translation>Wähle&amp;n …</translation>
    </message>
    <message>
        <source>Choose where to save the encoded file</source>
        <translation>Wählen, wo die kodierte Datei gespeichert wird</translation>
    </message>
    <message>
        <source>Choose destination…</source>
        <translation>Ziel wählen …</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Quelle:</translation>
    </message>
    <message>
        <source>&amp;Audio source:</source>
        <translation>&amp;Audioquelle:</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>MP&amp;4</source>
        <translation>MP&amp;4</translation>
    </message>
    <message>
        <source>Write an MP4 file (-o name.mp4)</source>
        <translation>Eine MP4-Datei schreiben (-o name.mp4)</translation>
    </message>
    <message>
        <source>MK&amp;V</source>
        <translation>MK&amp;V</translation>
    </message>
    <message>
        <source>Write a Matroska file (-o name.mkv)</source>
        <translation>Eine Matroska-Datei schreiben (-o name.mkv)</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Container:</translation>
    </message>
    <message>
        <source>Constant quality in one pass (--crf) or an average bitrate in two passes (--bitrate, --pass)</source>
        <translation>Konstante Qualität in einem Durchgang (--crf) oder eine mittlere Bitrate in zwei Durchgängen (--bitrate, --pass)</translation>
    </message>
    <message>
        <source>Constant quality (CRF, one pass)</source>
        <translation>Konstante Qualität (CRF)</translation>
    </message>
    <message>
        <source>Average bitrate (two passes)</source>
        <translation>Mittlere Bitrate (2 Durchgänge)</translation>
    </message>
    <message>
        <source>&amp;Rate control:</source>
        <translation>&amp;Ratenkontrolle:</translation>
    </message>
    <message>
        <source>Quantizer:</source>
        <translation>Quantisierer:</translation>
    </message>
    <message>
        <source>The value of --crf (0 to 51, lower is better) or of --bitrate (kbit/s)</source>
        <translation>Der Wert von --crf (0 bis 51, niedriger ist besser) oder von --bitrate (kbit/s)</translation>
    </message>
    <message>
        <source>Step the rate value</source>
        <translation>Ratenwert schrittweise ändern</translation>
    </message>
    <message>
        <source>the rate value</source>
        <translation>den Ratenwert</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>kbit/s</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <source>--preset: slower presets give smaller files at the same quality</source>
        <translation>--preset: Langsamere Presets ergeben bei gleicher Qualität kleinere Dateien</translation>
    </message>
    <message>
        <source>--tune: loads the tune&apos;s deblocking, AQ and psy values into Tuning</source>
        <translation>--tune: lädt die Deblocking-, AQ- und Psy-Werte des Tunes in die Feinabstimmung</translation>
    </message>
    <message>
        <source>&amp;Tune:</source>
        <translation>&amp;Tune:</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Preset:</translation>
    </message>
    <message>
        <source>--level and --profile restrictions for older players</source>
        <translation>Beschränkungen durch --level und --profile für ältere Abspielgeräte</translation>
    </message>
    <message>
        <source>No restriction</source>
        <translation>Keine Beschränkung</translation>
    </message>
    <message>
        <source>Level 4.1 (Blu-ray, most TVs)</source>
        <translation>Level 4.1 (Blu-ray, fast alle TVs)</translation>
    </message>
    <message>
        <source>Baseline, level 3.0 (old phones)</source>
        <translation>Baseline, Level 3.0 (alte Handys)</translation>
    </message>
    <message>
        <source>Compati&amp;bility:</source>
        <translation>Ko&amp;mpatibilität:</translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation>Tiefe:</translation>
    </message>
    <message>
        <source>&amp;Keyframes only</source>
        <translation>Nur Ke&amp;yframes</translation>
    </message>
    <message>
        <source>--keyint 1: every frame is a keyframe (for editing)</source>
        <translation>--keyint 1: Jedes Bild ist ein Keyframe (für den Videoschnitt)</translation>
    </message>
    <message>
        <source>Qualit&amp;y statistics</source>
        <translation>Qua&amp;litätswerte</translation>
    </message>
    <message>
        <source>--psnr --ssim: report PSNR and SSIM at the end</source>
        <translation>--psnr --ssim: am Ende PSNR und SSIM melden</translation>
    </message>
    <message>
        <source>Further x264 options, separated by single spaces (e.g. --ref 4)</source>
        <translation>Weitere x264-Optionen, durch einzelne Leerzeichen getrennt (z. B. --ref 4)</translation>
    </message>
    <message>
        <source>e.g. --ref 4 --bframes 5</source>
        <translation>z. B. --ref 4 --bframes 5</translation>
    </message>
    <message>
        <source>E&amp;xtra options:</source>
        <translation>Z&amp;usatzoptionen:</translation>
    </message>
    <message>
        <source>--filter: deblocking strength (alpha)</source>
        <translation>--filter: Deblocking-Stärke (Alpha)</translation>
    </message>
    <message>
        <source>Deblock stre&amp;ngth:</source>
        <translation>&amp;Deblock-Stärke:</translation>
    </message>
    <message>
        <source>--filter: deblocking threshold (beta)</source>
        <translation>--filter: Deblocking-Schwelle (Beta)</translation>
    </message>
    <message>
        <source>Deb&amp;lock threshold:</source>
        <translation>Debl&amp;ock-Schwelle:</translation>
    </message>
    <message>
        <source>--aq-strength: adaptive quantization strength; Off is --aq-mode 0</source>
        <translation>--aq-strength: Stärke der adaptiven Quantisierung; Aus ist --aq-mode 0</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>--aq-mode 2 --aq-strength 1: automatic variance AQ</source>
        <translation>--aq-mode 2 --aq-strength 1: automatische Varianz-AQ</translation>
    </message>
    <message>
        <source>Automatic AQ strength</source>
        <translation>Automatische AQ-Stärke</translation>
    </message>
    <message>
        <source>AQ stren&amp;gth:</source>
        <translation>AQ-St&amp;ärke:</translation>
    </message>
    <message>
        <source>--psy-rd: psychovisual rate-distortion strength</source>
        <translation>--psy-rd: Stärke der psychovisuellen Rate-Distortion-Optimierung</translation>
    </message>
    <message>
        <source>Psy-RD:</source>
        <translation>Psy-RD:</translation>
    </message>
    <message>
        <source>--psy-rd: psychovisual trellis strength (second value)</source>
        <translation>--psy-rd: Stärke des psychovisuellen Trellis (zweiter Wert)</translation>
    </message>
    <message>
        <source>Psy-trellis:</source>
        <translation>Psy-Trellis:</translation>
    </message>
    <message>
        <source>Fade compensation has no effect with this encoder: x264&apos;s weighted prediction (--weightp, on by default in most presets) handles fades.</source>
        <translation>Der Überblendausgleich hat mit diesem Encoder keine Wirkung: Die gewichtete Prädiktion von x264 (--weightp, in den meisten Presets standardmäßig an) behandelt Überblendungen.</translation>
    </message>
    <message>
        <source>&amp;Fade compensation:</source>
        <translation>&amp;Überblendausgleich:</translation>
    </message>
    <message>
        <source>--sar: horizontal term</source>
        <translation>--sar: horizontaler Term</translation>
    </message>
    <message>
        <source>--sar: vertical term</source>
        <translation>--sar: vertikaler Term</translation>
    </message>
    <message>
        <source>Sample aspect, horizontal term</source>
        <translation>Pixelverhältnis, horizontaler Term</translation>
    </message>
    <message>
        <source>Sample aspect, vertical term</source>
        <translation>Pixelverhältnis, vertikaler Term</translation>
    </message>
    <message>
        <source>Step the horizontal term</source>
        <translation>Horizontalen Term schrittweise ändern</translation>
    </message>
    <message>
        <source>Step the vertical term</source>
        <translation>Vertikalen Term schrittweise ändern</translation>
    </message>
    <message>
        <source>the horizontal term</source>
        <translation>den horizontalen Term</translation>
    </message>
    <message>
        <source>the vertical term</source>
        <translation>den vertikalen Term</translation>
    </message>
    <message>
        <source>Compute --sar from the source size for this display aspect ratio</source>
        <translation>--sar aus der Quellgröße für dieses Bildformat berechnen</translation>
    </message>
    <message>
        <source>Sample aspect for a display shape</source>
        <translation>Pixelverhältnis für ein Bildformat</translation>
    </message>
    <message>
        <source>Square pixels</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>Display 4:3</source>
        <translation>Format 4:3</translation>
    </message>
    <message>
        <source>Display 16:9</source>
        <translation>Format 16:9</translation>
    </message>
    <message>
        <source>Display 1.78:1</source>
        <translation>Format 1,78:1</translation>
    </message>
    <message>
        <source>Display 2.35:1</source>
        <translation>Format 2,35:1</translation>
    </message>
    <message>
        <source>Display 1:1</source>
        <translation>Format 1:1</translation>
    </message>
    <message>
        <source>Sa&amp;mple aspect:</source>
        <translation type="vanished">Pi&amp;xelverhältnis:</translation>
    </message>
    <message>
        <source>--acodec: how the soundtrack is written into the destination</source>
        <translation>--acodec: wie der Ton ins Ziel geschrieben wird</translation>
    </message>
    <message>
        <source>AAC, by quality</source>
        <translation>AAC, nach Qualität</translation>
    </message>
    <message>
        <source>AAC, by bitrate</source>
        <translation>AAC, nach Bitrate</translation>
    </message>
    <message>
        <source>MP3, by quality</source>
        <translation>MP3, nach Qualität</translation>
    </message>
    <message>
        <source>MP3, by bitrate</source>
        <translation>MP3, nach Bitrate</translation>
    </message>
    <message>
        <source>Apple Lossless (ALAC)</source>
        <translation>Apple Lossless (ALAC)</translation>
    </message>
    <message>
        <source>Copy unchanged</source>
        <translation>Unverändert kopieren</translation>
    </message>
    <message>
        <source>Aud&amp;io:</source>
        <translation>Aud&amp;io:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>--aquality (MP3 VBR quality) or --abitrate (kbit/s); AAC is made before encoding</source>
        <translation>--aquality (MP3-VBR-Qualität) oder --abitrate (kbit/s); AAC wird vor dem Kodieren erzeugt</translation>
    </message>
    <message>
        <source>Q&amp;ueue (%1)</source>
        <translation>Au&amp;fträge (%1)</translation>
    </message>
    <message>
        <source>Choose a source, set the options, then press Encode.</source>
        <translation>Wählen Sie eine Quelle, stellen Sie die Optionen ein und klicken Sie dann auf „Kodieren“.</translation>
    </message>
    <message>
        <source>O&amp;wn Presets</source>
        <translation>Ei&amp;gene Presets</translation>
    </message>
    <message>
        <source>Presets you keep: apply one to the form, save the form as one, import or export them as files</source>
        <translation>Ihre gespeicherten Presets: eines auf das Formular anwenden, das Formular als Preset speichern, Presets als Dateien importieren oder exportieren</translation>
    </message>
    <message>
        <source>Own presets</source>
        <translation>Eigene Presets</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Feinabstimmung</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="vanished">Audio</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Kodieren</translation>
    </message>
    <message>
        <source>Check the files and start x264</source>
        <translation>Die Dateien prüfen und x264 starten</translation>
    </message>
    <message>
        <source>Add to &amp;Queue</source>
        <translation>&amp;Einreihen</translation>
    </message>
    <message>
        <source>Check the files and put this encode in the queue; the form stays as it is for the next one</source>
        <translation>Die Dateien prüfen und diese Kodierung in die Warteschlange stellen; das Formular bleibt für die nächste, wie es ist</translation>
    </message>
    <message>
        <source>Q&amp;ueue</source>
        <translation>Au&amp;fträge</translation>
    </message>
    <message>
        <source>Show the queue of waiting jobs</source>
        <translation>Die Warteschlange der wartenden Aufträge zeigen</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Audiobitrate</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>Audioqualität</translation>
    </message>
    <message>
        <source>Confirm Overwrite</source>
        <translation>Überschreiben bestätigen</translation>
    </message>
    <message>
        <source>No valid bitrate</source>
        <translation>Keine gültige Bitrate</translation>
    </message>
    <message>
        <source>No valid quantizer</source>
        <translation>Kein gültiger Quantisierer</translation>
    </message>
    <message>
        <source>The bitrate is a whole number of kbit/s from 1 to 1000000. Enter one and try again.</source>
        <translation>Die Bitrate ist eine ganze Zahl in kbit/s von 1 bis 1000000. Geben Sie eine ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The quantizer (the constant rate factor) is a number from 0 to 51; lower is better, 18 to 28 is usual. Enter one and try again.</source>
        <translation>Der Quantisierer (der Constant Rate Factor) ist eine Zahl von 0 bis 51; niedriger ist besser, üblich sind 18 bis 28. Geben Sie einen ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No valid sample aspect ratio</source>
        <translation>Kein gültiges Pixelverhältnis</translation>
    </message>
    <message>
        <source>Both terms of the sample aspect ratio are whole numbers from 1 to 65535 (1:1 for square pixels). Enter them and try again.</source>
        <translation>Beide Terme des Pixelverhältnisses sind ganze Zahlen von 1 bis 65535 (1:1 für quadratische Pixel). Geben Sie sie ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Quit Tessor?</source>
        <translation>Tessor beenden?</translation>
    </message>
    <message>
        <source>A job is paused. Quitting stops it for good, and its file is not made. Quit anyway?</source>
        <translation>Ein Auftrag ist pausiert. Beenden bricht ihn endgültig ab, und seine Datei wird nicht erstellt. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>A job is running. Quitting stops it, and its file is not made. Quit anyway?</source>
        <translation>Ein Auftrag läuft. Beenden bricht ihn ab, und seine Datei wird nicht erstellt. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Destination file exists. Do you want to overwrite?</source>
        <translation>Die Zieldatei existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>The preset cannot be applied</source>
        <translation>Das Preset kann nicht angewendet werden</translation>
    </message>
    <message>
        <source>In the preset &quot;%1&quot;, %2. The form was not changed.</source>
        <translation>Das Preset „%1“ ist fehlerhaft: %2. Das Formular wurde nicht geändert.</translation>
    </message>
    <message>
        <source>No preset chosen</source>
        <translation>Kein Preset gewählt</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>The preset could not be read</source>
        <translation>Das Preset konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source> The form was not changed.</source>
        <translation> Das Formular wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The preset was not saved</source>
        <translation>Das Preset wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>On the form, %1. Correct it, then save again.</source>
        <translation>Fehler im Formular: %1. Korrigieren Sie das und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Name des Presets:</translation>
    </message>
    <message>
        <source>The preset needs a name</source>
        <translation>Das Preset braucht einen Namen</translation>
    </message>
    <message>
        <source>Type a name for the preset, then try again.</source>
        <translation>Geben Sie einen Namen für das Preset ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>That name is taken</source>
        <translation>Dieser Name ist vergeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is kept for the settings of the last job Tessor started. Choose another name.</source>
        <translation>„%1“ ist für die Einstellungen des zuletzt von Tessor gestarteten Auftrags reserviert. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Replace the preset?</source>
        <translation>Preset ersetzen?</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists. Do you want to replace it?</source>
        <translation>Ein Preset namens „%1“ existiert bereits. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Preset speichern</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The preset was not updated</source>
        <translation>Das Preset wurde nicht aktualisiert</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Preset umbenennen</translation>
    </message>
    <message>
        <source>The preset was not renamed</source>
        <translation>Das Preset wurde nicht umbenannt</translation>
    </message>
    <message>
        <source>Delete the preset?</source>
        <translation>Preset löschen?</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; will be deleted. The form keeps its settings.</source>
        <translation>Das Preset „%1“ wird gelöscht. Das Formular behält seine Einstellungen.</translation>
    </message>
    <message>
        <source>The preset was not deleted</source>
        <translation>Das Preset wurde nicht gelöscht</translation>
    </message>
    <message>
        <source>The preset could not be imported</source>
        <translation>Das Preset konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed.</source>
        <translation>%1: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; passes these options to x264 as they stand:

%2

Import it only if you trust where it came from.</source>
        <translation>Das Preset „%1“ übergibt diese Optionen unverändert an x264:

%2

Importieren Sie es nur, wenn Sie seiner Herkunft vertrauen.</translation>
    </message>
    <message>
        <source>They are %1 characters long; Show Details… shows them.</source>
        <translation>Sie sind %1 Zeichen lang; „Details einblenden...“ zeigt sie an.</translation>
    </message>
    <message>
        <source>
… and %1 more characters.</source>
        <translation>
… und %1 weitere Zeichen.</translation>
    </message>
    <message>
        <source>Import a preset with extra options?</source>
        <translation>Preset mit Zusatzoptionen importieren?</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists. Do you want to replace it with the imported one?</source>
        <translation>Ein Preset namens „%1“ existiert bereits. Möchten Sie es durch das importierte ersetzen?</translation>
    </message>
    <message>
        <source>The preset was not exported</source>
        <translation>Das Preset wurde nicht exportiert</translation>
    </message>
    <message>
        <source>The setting was not saved</source>
        <translation>Die Einstellung wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 Tessor starts as before.</source>
        <translation>%1 Tessor startet wie bisher.</translation>
    </message>
    <message>
        <source>The &quot;Last used&quot; preset was kept as it was: in the job&apos;s settings, %1</source>
        <translation>Das Preset „Zuletzt verwendet“ blieb unverändert. Fehler in den Einstellungen des Auftrags: %1</translation>
    </message>
    <message>
        <source>The &quot;Last used&quot; preset could not be written: %1</source>
        <translation>Das Preset „Zuletzt verwendet“ konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>No presets yet</source>
        <translation>Noch keine Presets</translation>
    </message>
    <message>
        <source>Unreadable preset file: %1</source>
        <translation>Unlesbare Preset-Datei: %1</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Speichern unter …</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen …</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren …</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>Start With &amp;Last Used Settings</source>
        <translation>Mit &amp;zuletzt verwendeten Einstellungen starten</translation>
    </message>
    <message>
        <source>The job queue is not available</source>
        <translation>Die Auftragswarteschlange ist nicht verfügbar</translation>
    </message>
    <message>
        <source>The size of the video at this bitrate. The audio of this mode has no size known beforehand and is not counted.</source>
        <translation>Die Größe des Videos bei dieser Bitrate. Der Ton dieses Modus hat keine vorab bekannte Größe und wird nicht mitgezählt.</translation>
    </message>
    <message>
        <source>The size of the file at this bitrate, its audio included</source>
        <translation>Die Größe der Datei bei dieser Bitrate, einschließlich Ton</translation>
    </message>
    <message>
        <source>Target size (two passes)</source>
        <translation>Zielgröße (2 Durchgänge)</translation>
    </message>
    <message>
        <source>Target quality (SSIM)</source>
        <translation>Zielqualität (SSIM)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Zielgröße:</translation>
    </message>
    <message>
        <source>SSIM (dB):</source>
        <translation>SSIM (dB):</translation>
    </message>
    <message>
        <source>Sample aspect:</source>
        <translation>Pixelverhältnis:</translation>
    </message>
    <message>
        <source>O&amp;wn Presets: %1</source>
        <extracomment>The presets button with the preset chosen; its key as in &quot;O&amp;wn Presets&quot;</extracomment>
        <translation>Ei&amp;gene Presets: %1</translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>&quot;%1&quot; is neither a track number (1, 2, ...) nor a language (eng, fra, ...)</source>
        <translation>„%1“ ist weder eine Spurnummer (1, 2, …) noch eine Sprache (eng, fra, …)</translation>
    </message>
</context>
<context>
    <name>TrackFacts</name>
    <message>
        <source>No program named ffprobe was found on the PATH; install ffmpeg.</source>
        <translation>Im PATH wurde kein Programm namens ffprobe gefunden; installieren Sie ffmpeg.</translation>
    </message>
    <message>
        <source>ffprobe could not read &quot;%1&quot;.</source>
        <translation>ffprobe konnte „%1“ nicht lesen.</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 Kanal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>no language</source>
        <translation>keine Sprache</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>erzwungen</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Chapters: %1</source>
        <translation>Kapitel: %1</translation>
    </message>
    <message>
        <source>Audio tracks: %1</source>
        <translation>Audiospuren: %1</translation>
    </message>
    <message>
        <source>Subtitle tracks: %1</source>
        <translation>Untertitelspuren: %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A track&apos;s title, in the quotation marks of the language</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>TrackOptions</name>
    <message>
        <source>%1 takes all, none, first, or track numbers and languages separated by commas: %2.</source>
        <translation>%1 erwartet all, none, first oder durch Kommas getrennte Spurnummern und Sprachen: %2.</translation>
    </message>
    <message>
        <source>The source %1 could not be found.</source>
        <translation>Die Quelle %1 wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>TracksDialog</name>
    <message>
        <source>Tracks</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source> (left out of an .mp4)</source>
        <translation> (in .mp4 weggelassen)</translation>
    </message>
    <message>
        <source>Choose a source to see its tracks.</source>
        <translation>Wählen Sie eine Quelle, um ihre Spuren zu sehen.</translation>
    </message>
    <message>
        <source>The source has no audio track.</source>
        <translation>Die Quelle hat keine Audiospur.</translation>
    </message>
    <message>
        <source>The source has no subtitle track.</source>
        <translation>Die Quelle hat keine Untertitelspur.</translation>
    </message>
    <message>
        <source>all, none, first, or track numbers and languages separated by commas (2, eng,jpn); a preset keeps this rule</source>
        <translation>all, none, first oder durch Kommas getrennte Spurnummern und Sprachen (2, eng,jpn); ein Preset behält diese Regel</translation>
    </message>
    <message>
        <source>&amp;Rule:</source>
        <translation>&amp;Regel:</translation>
    </message>
    <message>
        <source>Ru&amp;le:</source>
        <translation>Rege&amp;l:</translation>
    </message>
    <message>
        <source>Audio tracks (each in the form&apos;s audio mode)</source>
        <translation>Audiospuren (jede im Audiomodus des Formulars)</translation>
    </message>
    <message>
        <source>Keep all &amp;audio tracks</source>
        <translation>Alle &amp;Audiospuren behalten</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Keep all &amp;subtitles</source>
        <translation>Alle &amp;Untertitel behalten</translation>
    </message>
    <message numerus="yes">
        <source>Keep the &amp;chapters (%n in the source)</source>
        <translation>
            <numerusform>&amp;Kapitel behalten (%n in der Quelle)</numerusform>
            <numerusform>&amp;Kapitel behalten (%n in der Quelle)</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the &amp;chapters</source>
        <translation>&amp;Kapitel behalten</translation>
    </message>
    <message>
        <source>The title, and each kept track&apos;s language, title and default and forced flags, always come along.</source>
        <translation>Der Titel sowie Sprache, Titel und die Markierungen „Standard“ und „erzwungen“ jeder behaltenen Spur werden immer übernommen.</translation>
    </message>
</context>
<context>
    <name>TracksSection</name>
    <message>
        <source>Ad&amp;just Tracks…</source>
        <translation>&amp;Spuren …</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>no chapters</source>
        <translation>keine Kapitel</translation>
    </message>
    <message>
        <source>Keeps audio: %1, subtitles: %2, %3</source>
        <translation>Behält Audio: %1, Untertitel: %2, %3</translation>
    </message>
    <message>
        <source>Keeps %1 of %2 audio, %3 of %4 subtitles, %5</source>
        <translation>Behält %1 von %2 Audiospuren, %3 von %4 Untertiteln, %5</translation>
    </message>
    <message>
        <source>no chapters in the source</source>
        <translation>keine Kapitel in der Quelle</translation>
    </message>
    <message>
        <source>Which audio tracks, subtitles and chapters of the source the file keeps (Ctrl+T). %1.</source>
        <translation>Welche Audiospuren, Untertitel und Kapitel der Quelle die Datei behält (Strg+T). %1.</translation>
    </message>
</context>
<context>
    <name>TuneTitles</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Fastdecode</source>
        <translation>Fastdecode</translation>
    </message>
</context>
<context>
    <name>UnsavedQueueGuard</name>
    <message>
        <source>The queue is not saved</source>
        <translation>Die Warteschlange ist nicht gespeichert</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Export Queue…</source>
        <translation>Warteschlange exportieren …</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>%1 jobs in the queue are not in its saved file</source>
        <translation>%1 Aufträge der Warteschlange fehlen in ihrer gespeicherten Datei</translation>
    </message>
    <message>
        <source>One job in the queue is not in its saved file</source>
        <translation>Ein Auftrag der Warteschlange fehlt in ihrer gespeicherten Datei</translation>
    </message>
    <message>
        <source>The latest changes to the queue are not in its saved file</source>
        <translation>Die letzten Änderungen an der Warteschlange fehlen in ihrer gespeicherten Datei</translation>
    </message>
    <message>
        <source>The queue was not exported</source>
        <translation>Die Warteschlange wurde nicht exportiert</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Choose another place.</source>
        <translation>%1 konnte nicht geschrieben werden: %2. Wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>The queue was exported</source>
        <translation>Die Warteschlange wurde exportiert</translation>
    </message>
    <message>
        <source>It is in %1. To take those jobs up again, quit Tessor, put that file in place of %2, and start Tessor.</source>
        <translation>Sie liegt in %1. Um diese Aufträge wieder aufzunehmen, beenden Sie Tessor, legen Sie jene Datei an die Stelle von %2 und starten Sie Tessor.</translation>
    </message>
    <message>
        <source>%1. What is not saved is lost if Tessor quits now. Export the queue to a file on another disk, or go back and free some space first.</source>
        <translation>%1. Was nicht gespeichert ist, geht verloren, wenn Tessor jetzt beendet wird. Exportieren Sie die Warteschlange in eine Datei auf einem anderen Laufwerk, oder gehen Sie zurück und schaffen Sie zuerst Platz.</translation>
    </message>
    <message>
        <source>%1. Tessor was told to end, so what is not saved is lost.</source>
        <translation>%1. Tessor wurde zum Beenden aufgefordert, daher geht verloren, was nicht gespeichert ist.</translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <translation>%1 (%2: %3)</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>tessor watch: %1
Try &apos;tessor watch --help&apos;.
</source>
        <translation>tessor watch: %1
„tessor watch --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>The queue could not be saved: %1. Free some space in the data folder.</source>
        <translation>Die Warteschlange konnte nicht gespeichert werden: %1. Schaffen Sie Platz im Datenordner.</translation>
    </message>
    <message>
        <source>with subfolders</source>
        <translation>mit Unterordnern</translation>
    </message>
    <message>
        <source>this folder only</source>
        <translation>nur dieser Ordner</translation>
    </message>
    <message>
        <source>starts the queue</source>
        <translation>startet die Warteschlange</translation>
    </message>
    <message>
        <source>jobs wait</source>
        <translation>Aufträge warten</translation>
    </message>
    <message>
        <source>settle %1 s</source>
        <translation>Ruhezeit %1 s</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a preset Tessor can use: %2.</source>
        <translation>%1 ist kein Preset, das Tessor verwenden kann: %2.</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>sie enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>%1 is not a settings record: %2</source>
        <translation>%1 ist kein Einstellungsdatensatz: %2</translation>
    </message>
    <message>
        <source>--to takes the folder the encoded files go to.</source>
        <translation>--to erwartet den Ordner, in den die kodierten Dateien kommen.</translation>
    </message>
    <message>
        <source>--settings takes a preset or settings file.</source>
        <translation>--settings erwartet eine Preset- oder Einstellungsdatei.</translation>
    </message>
    <message>
        <source>--settle takes a whole number of seconds from 1 to %1.</source>
        <translation>--settle erwartet eine ganze Zahl von Sekunden von 1 bis %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of watch add.</source>
        <translation>„%1“ ist keine Option von watch add.</translation>
    </message>
    <message>
        <source>watch add takes one folder.</source>
        <translation>watch add erwartet einen Ordner.</translation>
    </message>
    <message>
        <source>watch add takes a FOLDER and --to DESTFOLDER.</source>
        <translation>watch add erwartet einen FOLDER und --to DESTFOLDER.</translation>
    </message>
    <message>
        <source>tessor: The folder %1 could not be made.
</source>
        <translation>tessor: Der Ordner %1 konnte nicht angelegt werden.
</translation>
    </message>
    <message>
        <source>tessor: The files already in the folder could not be noted (%1): they may be queued too.
</source>
        <translation>tessor: Die bereits im Ordner liegenden Dateien konnten nicht vermerkt werden (%1): Sie kommen womöglich auch in die Warteschlange.
</translation>
    </message>
    <message>
        <source>tessor: The folder was not added
%1
</source>
        <translation>tessor: Der Ordner wurde nicht hinzugefügt
%1
</translation>
    </message>
    <message>
        <source>tessor: The list of watched folders could not be read
%1.
</source>
        <translation>tessor: Die Liste der überwachten Ordner konnte nicht gelesen werden
%1.
</translation>
    </message>
    <message>
        <source>tessor: No folder is watched. Add one with &apos;tessor watch add&apos; or in the queue window&apos;s Watch Folders.
</source>
        <translation>tessor: Kein Ordner wird überwacht. Fügen Sie einen mit „tessor watch add“ oder unter „Ordner überwachen“ im Warteschlangenfenster hinzu.
</translation>
    </message>
    <message>
        <source>watch remove takes the number of one entry, as watch list shows it.</source>
        <translation>watch remove erwartet die Nummer eines Eintrags, wie watch list sie zeigt.</translation>
    </message>
    <message>
        <source>tessor: The list of watched folders could not be changed
%1.
</source>
        <translation>tessor: Die Liste der überwachten Ordner konnte nicht geändert werden
%1.
</translation>
    </message>
    <message>
        <source>tessor: There is no entry %1; tessor watch list shows their numbers.
</source>
        <translation>tessor: Es gibt keinen Eintrag %1; tessor watch list zeigt ihre Nummern.
</translation>
    </message>
    <message>
        <source>No longer watched: %1
</source>
        <translation>Nicht mehr überwacht: %1
</translation>
    </message>
    <message>
        <source>watch takes --json, or one of add, list and remove, not &quot;%1&quot;.</source>
        <translation>watch erwartet --json oder einen der Befehle add, list und remove, nicht „%1“.</translation>
    </message>
    <message>
        <source>The saved queue could not be read (%1). Open Tessor&apos;s window, which keeps it aside and starts an empty queue.</source>
        <translation>Die gespeicherte Warteschlange konnte nicht gelesen werden (%1). Öffnen Sie das Fenster von Tessor, das sie beiseitelegt und mit einer leeren Warteschlange beginnt.</translation>
    </message>
    <message>
        <source>No folder is watched yet. Add one with &apos;tessor watch add FOLDER --to DESTFOLDER&apos;; this watch takes it up then.</source>
        <translation>Noch wird kein Ordner überwacht. Fügen Sie einen mit „tessor watch add FOLDER --to DESTFOLDER“ hinzu; diese Überwachung übernimmt ihn dann.</translation>
    </message>
    <message>
        <source>Tessor (process %1) holds the job queue and watches the folders while it runs; this watch starts when it ends.</source>
        <translation>Tessor (Prozess %1) hält die Auftragswarteschlange und überwacht die Ordner, solange es läuft; diese Überwachung beginnt, wenn es endet.</translation>
    </message>
    <message>
        <source>watch list takes no arguments.</source>
        <translation>watch list erwartet keine Argumente.</translation>
    </message>
    <message>
        <source>Usage: tessor watch [--json]
       tessor watch add FOLDER --to DESTFOLDER [--settings FILE] [--subfolders]
                        [--start] [--settle SECONDS]
       tessor watch list
       tessor watch remove N
Watched folders: a new video in one becomes a waiting job once it is complete
(its size and time unchanged for the settle time, no process writing to it).

  (none)   Watch the folders until SIGTERM or SIGINT, holding the job queue as
           tessor queue run does, and run the queue for entries made with
           --start. One line per event (time, event, file). While Tessor&apos;s
           window holds the queue, the window watches and this waits for it.
  add      Watch FOLDER. Videos already in it are left alone: only new files
           are queued.
  list     One entry a line: its number, folder, subfolders, settings,
           destination, start, settle time (fields separated by tabs).
  remove   Stop watching entry N (its number in list); no file is touched.

Options of tessor watch:
  --json              One JSON object a line per event.
Options of tessor watch add:
  --to DESTFOLDER     Where the encoded files go; a file in a subfolder goes to
                      the same subfolder there.
  --settings FILE     A preset or settings file (default: the form&apos;s start-up
                      settings).
  --subfolders        Watch the subfolders too.
  --start             Start the queue by itself when a file is queued.
  --settle SECONDS    How long a new file must hold still (default 30).

A file is queued once, ever: renamed, touched, or after its job was done,
failed or removed, it is not queued again.
Exit status: 0 done; 1 the list or the queue could not be used; 2 bad usage;
130 or 143 after SIGINT or SIGTERM (the running job comes back interrupted).
</source>
        <translation>Aufruf: tessor watch [--json]
        tessor watch add FOLDER --to DESTFOLDER [--settings FILE] [--subfolders]
                         [--start] [--settle SECONDS]
        tessor watch list
        tessor watch remove N
Überwachte Ordner: Ein neues Video in einem davon wird zu einem wartenden
Auftrag, sobald es vollständig ist (Größe und Zeit über die Ruhezeit
unverändert, kein Prozess schreibt hinein).

  (keiner) Die Ordner bis SIGTERM oder SIGINT überwachen, dabei die
           Auftragswarteschlange halten, wie tessor queue run es tut, und die
           Warteschlange für Einträge ausführen, die mit --start angelegt
           wurden. Eine Zeile pro Ereignis (Zeit, Ereignis, Datei). Solange das
           Fenster von Tessor die Warteschlange hält, überwacht das Fenster,
           und dieser Befehl wartet darauf.
  add      FOLDER überwachen. Videos, die schon darin liegen, bleiben
           unberührt: Nur neue Dateien kommen in die Warteschlange.
  list     Ein Eintrag pro Zeile: seine Nummer, Ordner, Unterordner,
           Einstellungen, Ziel, Start, Ruhezeit (Felder durch Tabulatoren
           getrennt).
  remove   Die Überwachung von Eintrag N (seine Nummer in list) beenden; keine
           Datei wird angerührt.

Optionen von tessor watch:
  --json              Ein JSON-Objekt pro Zeile und Ereignis.
Optionen von tessor watch add:
  --to DESTFOLDER     Wohin die kodierten Dateien kommen; eine Datei in einem
                      Unterordner kommt dort in denselben Unterordner.
  --settings FILE     Eine Preset- oder Einstellungsdatei (Vorgabe: die
                      Start-Einstellungen des Formulars).
  --subfolders        Auch die Unterordner überwachen.
  --start             Die Warteschlange von selbst starten, wenn eine Datei
                      in die Warteschlange kommt.
  --settle SECONDS    Wie lange eine neue Datei unverändert bleiben muss
                      (Vorgabe 30).

Eine Datei kommt nur ein einziges Mal in die Warteschlange: Umbenannt,
berührt oder nachdem ihr Auftrag fertig, fehlgeschlagen oder entfernt ist,
kommt sie nicht erneut hinein.
Exit-Status: 0 fertig; 1 die Liste oder die Warteschlange konnte nicht
verwendet werden; 2 falscher Aufruf; 130 oder 143 nach SIGINT oder SIGTERM
(der laufende Auftrag kehrt als unterbrochen zurück).
</translation>
    </message>
</context>
<context>
    <name>WatchEntry</name>
    <message>
        <source>the &quot;%1&quot; key is missing or not a text</source>
        <translation>der Schlüssel „%1“ fehlt oder ist kein Text</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; key is missing or not true or false</source>
        <translation>der Schlüssel „%1“ fehlt oder ist nicht true oder false</translation>
    </message>
    <message>
        <source>the &quot;settle&quot; key is not a number of seconds from 1 to %1</source>
        <translation>der Schlüssel „settle“ ist keine Zahl von Sekunden von 1 bis %1</translation>
    </message>
    <message>
        <source>the &quot;extension&quot; key is neither .mp4 nor .mkv</source>
        <translation>der Schlüssel „extension“ ist weder .mp4 noch .mkv</translation>
    </message>
    <message>
        <source>a folder is not an absolute path</source>
        <translation>ein Ordner ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>the &quot;settings&quot; key: %1</source>
        <translation>der Schlüssel „settings“: %1</translation>
    </message>
    <message>
        <source>Form settings</source>
        <translation>Einstellungen des Formulars</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>Preset: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose a folder that exists.</source>
        <translation>%1 ist kein Ordner. Wählen Sie einen Ordner, der existiert.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose the folder the encoded files go to.</source>
        <translation>%1 ist kein Ordner. Wählen Sie den Ordner, in den die kodierten Dateien kommen.</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>it is not a list of watched folders</source>
        <translation>sie ist keine Liste überwachter Ordner</translation>
    </message>
    <message>
        <source>it was written by another version of Tessor</source>
        <translation>sie wurde von einer anderen Version von Tessor geschrieben</translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation>Eintrag %1: %2</translation>
    </message>
</context>
<context>
    <name>WatchEntryDialog</name>
    <message>
        <source>Also watch its s&amp;ubfolders</source>
        <translation>Auch die &amp;Unterordner überwachen</translation>
    </message>
    <message>
        <source>S&amp;tart the queue when a file is queued</source>
        <translation>Warteschlange &amp;starten, wenn eine Datei hinzukommt</translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation>Ordner überwachen</translation>
    </message>
    <message>
        <source>The form as it stands now</source>
        <translation>Das Formular, wie es jetzt ist</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>Preset: %1</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>How long a new file&apos;s size and time must hold still before it counts as complete</source>
        <translation>Wie lange Größe und Zeit einer neuen Datei unverändert bleiben müssen, bevor sie als vollständig gilt</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>&amp;Wählen …</translation>
    </message>
    <message>
        <source>Choose the watched folder</source>
        <translation>Den überwachten Ordner wählen</translation>
    </message>
    <message>
        <source>&amp;Settings:</source>
        <translation>&amp;Einstellungen:</translation>
    </message>
    <message>
        <source>&amp;Encoded files go to:</source>
        <translation>&amp;Kodierte Dateien nach:</translation>
    </message>
    <message>
        <source>Ch&amp;oose…</source>
        <translation>Wä&amp;hlen …</translation>
    </message>
    <message>
        <source>Choose the folder the encoded files go to</source>
        <translation>Den Ordner wählen, in den die kodierten Dateien kommen</translation>
    </message>
    <message>
        <source>Sett&amp;le time:</source>
        <translation>&amp;Ruhezeit:</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>Ü&amp;berwachen</translation>
    </message>
    <message>
        <source>Choose the folder to watch and the folder the encoded files go to.</source>
        <translation>Wählen Sie den zu überwachenden Ordner und den Ordner, in den die kodierten Dateien kommen.</translation>
    </message>
    <message>
        <source>The preset could not be read: %1</source>
        <translation>Das Preset konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>In these settings, %1. Correct them, then add the folder again.</source>
        <translation>Fehler in diesen Einstellungen: %1. Korrigieren Sie sie und fügen Sie den Ordner dann erneut hinzu.</translation>
    </message>
    <message>
        <source>The folder cannot be watched</source>
        <translation>Der Ordner kann nicht überwacht werden</translation>
    </message>
</context>
<context>
    <name>WatchFoldersDialog</name>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>Ordner &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Watch Folders</source>
        <translation>Ordner überwachen</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Überwachte Ordner</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Subfolders</source>
        <translation>Unterordner</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Encoded files go to</source>
        <translation>Kodierte Dateien nach</translation>
    </message>
    <message>
        <source>Start by itself</source>
        <translation>Von selbst starten</translation>
    </message>
    <message>
        <source>Watch another folder</source>
        <translation>Einen weiteren Ordner überwachen</translation>
    </message>
    <message>
        <source>Stop watching the selected folder; no file is touched</source>
        <translation>Die Überwachung des gewählten Ordners beenden; keine Datei wird angerührt</translation>
    </message>
    <message>
        <source>&amp;Folders whose new videos become waiting jobs once they are complete:</source>
        <translation>&amp;Ordner, deren neue Videos zu wartenden Aufträgen werden, sobald sie vollständig sind:</translation>
    </message>
    <message>
        <source>This window watches these folders while it is open; with it closed, &apos;tessor watch&apos; (the tessor-watch service) does.</source>
        <translation>Dieses Fenster überwacht diese Ordner, solange es offen ist; ist es geschlossen, tut es „tessor watch“ (der Dienst tessor-watch).</translation>
    </message>
    <message>
        <source>Another Tessor holds the job queue and watches these folders; changes made here reach it.</source>
        <translation>Ein anderes Tessor hält die Auftragswarteschlange und überwacht diese Ordner; hier vorgenommene Änderungen erreichen es.</translation>
    </message>
    <message>
        <source>The watched folders could not be read</source>
        <translation>Die überwachten Ordner konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1. Remove the file or correct it; until then no folder is watched.</source>
        <translation>%1. Entfernen oder korrigieren Sie die Datei; bis dahin wird kein Ordner überwacht.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Start the queue by itself when a file of this folder is queued</source>
        <translation>Die Warteschlange von selbst starten, wenn eine Datei dieses Ordners in die Warteschlange kommt</translation>
    </message>
    <message>
        <source>The folder was not added</source>
        <translation>Der Ordner wurde nicht hinzugefügt</translation>
    </message>
    <message>
        <source>The videos already in the folder could not be noted</source>
        <translation>Die bereits im Ordner liegenden Videos konnten nicht vermerkt werden</translation>
    </message>
    <message>
        <source>%1. They may be queued as if they were new. Free some space in the data folder.</source>
        <translation>%1. Sie kommen womöglich in die Warteschlange, als wären sie neu. Schaffen Sie Platz im Datenordner.</translation>
    </message>
    <message>
        <source>The folder is still watched</source>
        <translation>Der Ordner wird weiterhin überwacht</translation>
    </message>
    <message>
        <source>The change was not saved</source>
        <translation>Die Änderung wurde nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is being changed by another Tessor</source>
        <translation>%1 wird gerade von einem anderen Tessor geändert</translation>
    </message>
    <message>
        <source>%1 is watched already.</source>
        <translation>%1 wird bereits überwacht.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file (a device or a pipe, say)</source>
        <translation>sie ist keine reguläre Datei (etwa ein Gerät oder eine Pipe)</translation>
    </message>
    <message>
        <source>it is %1, and a file of this kind may have %2 at most</source>
        <translation>sie ist %1 groß, und eine Datei dieser Art darf höchstens %2 groß sein</translation>
    </message>
</context>
<context>
    <name>WindowWatch</name>
    <message>
        <source>A watched folder needs attention</source>
        <translation>Ein überwachter Ordner braucht Aufmerksamkeit</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tessor needs a graphical session: no X11 or Wayland display was found.
</source>
        <translation>Tessor braucht eine grafische Sitzung: Es wurde keine X11- oder Wayland-Anzeige gefunden.
</translation>
    </message>
    <message>
        <source>tessor: %1
Try &apos;tessor --help&apos;.
</source>
        <translation>tessor: %1
„tessor --help“ gibt weitere Informationen.
</translation>
    </message>
</context>
</TS>
