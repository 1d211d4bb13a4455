<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AacConversion</name>
    <message>
        <source>Audio conversion failed</source>
        <translation>Échec de la conversion audio</translation>
    </message>
    <message>
        <source>choose an audio mode other than AAC</source>
        <translation>choisissez un mode audio autre que AAC</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>il s&apos;est arrêté brutalement</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>il s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <source>The audio converter %1 could not convert %2 (%3)%4</source>
        <translation type="vanished">Le convertisseur audio %1 n&apos;a pas pu convertir %2 (%3)%4</translation>
    </message>
    <message>
        <source>The disk holding %1 is full. Make room there, or set TMPDIR to a folder on a disk with more room and start Tessor again; then encode again.</source>
        <translation>Le disque qui contient %1 est plein. Libérez de la place, ou faites pointer TMPDIR vers un dossier sur un disque plus spacieux et relancez Tessor&#x202f;; puis encodez à nouveau.</translation>
    </message>
    <message>
        <source>%1 was stopped from outside Tessor, not by anything in the audio source (the system may stop programs when memory runs short). Encode again, or %2.</source>
        <translation>%1 a été arrêté depuis l&apos;extérieur de Tessor, et non à cause de la source audio (le système peut arrêter des programmes quand la mémoire manque). Encodez à nouveau, ou %2.</translation>
    </message>
    <message>
        <source>Choose another audio source, or %1.</source>
        <translation>Choisissez une autre source audio, ou %1.</translation>
    </message>
    <message>
        <source>The audio converter avconv is missing from Tessor&apos;s helper programs in %1. Reinstall Tessor, or %2.</source>
        <translation>Le convertisseur audio avconv manque parmi les programmes auxiliaires de Tessor dans %1. Réinstallez Tessor, ou %2.</translation>
    </message>
    <message>
        <source>No program named afconvert was found on the PATH or among Tessor&apos;s helper programs in %1. Install afconvert, or %2.</source>
        <translation>Aucun programme nommé afconvert n&apos;a été trouvé dans le PATH ni parmi les programmes auxiliaires de Tessor dans %1. Installez afconvert, ou %2.</translation>
    </message>
    <message>
        <source>The temporary file could not be created in %1: %2. Make room there, or set TMPDIR to a writable directory and start Tessor again.</source>
        <translation>Le fichier temporaire n&apos;a pas pu être créé dans %1&#xa0;: %2. Libérez de la place, ou faites pointer TMPDIR vers un dossier accessible en écriture et relancez Tessor.</translation>
    </message>
    <message>
        <source>Audio conversion pass 1...
</source>
        <translation>Conversion audio, passe 1...
</translation>
    </message>
    <message>
        <source>Pass 1 complete!
</source>
        <translation>Passe 1 terminée&#x202f;!
</translation>
    </message>
    <message>
        <source>Audio conversion pass 2...</source>
        <translation>Conversion audio, passe 2...</translation>
    </message>
    <message>
        <source>Audio encoding complete!</source>
        <translation>Encodage audio terminé&#x202f;!</translation>
    </message>
    <message>
        <source>The audio converter %1 could not be started: %2. Reinstall it, or %3.</source>
        <translation>Le convertisseur audio %1 n&apos;a pas pu être lancé&#xa0;: %2. Réinstallez-le, ou %3.</translation>
    </message>
    <message>
        <source>Audio track %1:</source>
        <translation>Piste audio %1&#xa0;:</translation>
    </message>
    <message>
        <source>The audio converter %1 could not convert %2 (%3).</source>
        <extracomment>%1 is the converter, %2 the audio source, %3 how it ended (&quot;it crashed&quot;)</extracomment>
        <translation>Le convertisseur audio %1 n&apos;a pas pu convertir %2 (%3).</translation>
    </message>
    <message>
        <source>The audio converter %1 could not convert %2 (%3):
%4</source>
        <extracomment>%1 is the converter, %2 the audio source, %3 how it ended (&quot;it crashed&quot;), %4 the converter&apos;s last lines, as it wrote them</extracomment>
        <translation>Le convertisseur audio %1 n&apos;a pas pu convertir %2 (%3)&#xa0;:
%4</translation>
    </message>
</context>
<context>
    <name>AacTracks</name>
    <message>
        <source>Audio conversion failed</source>
        <translation>Échec de la conversion audio</translation>
    </message>
    <message>
        <source>The audio tracks of %1 could not be read: %2

Keep only the first audio track (Adjust Tracks…), or choose an audio mode other than AAC.</source>
        <translation>Les pistes audio de %1 n&apos;ont pas pu être lues&#xa0;: %2

Ne gardez que la première piste audio (Choisir les pistes…), ou choisissez un mode audio autre que AAC.</translation>
    </message>
</context>
<context>
    <name>AfterQueue</name>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Quit Tessor</source>
        <translation>Quitter Tessor</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Tessor will quit</source>
        <translation>Tessor va se fermer</translation>
    </message>
    <message>
        <source>The computer will suspend</source>
        <translation>L&apos;ordinateur va se mettre en veille</translation>
    </message>
    <message>
        <source>The computer will power off</source>
        <translation>L&apos;ordinateur va s&apos;éteindre</translation>
    </message>
    <message>
        <source>The queue is done. %1 in 1 second.</source>
        <extracomment>%1 is what follows: &quot;Tessor will quit&quot;, &quot;The computer will suspend&quot;, ...</extracomment>
        <translation>La file d&apos;attente est terminée. %1 dans 1 seconde.</translation>
    </message>
    <message>
        <source>The queue is done. %1 in %2 seconds.</source>
        <translation>La file d&apos;attente est terminée. %1 dans %2 secondes.</translation>
    </message>
    <message>
        <source>Tessor — Queue Done</source>
        <translation>Tessor — File d&apos;attente terminée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Suspending the computer…</source>
        <translation>Mise en veille de l&apos;ordinateur…</translation>
    </message>
    <message>
        <source>Powering off the computer…</source>
        <translation>Extinction de l&apos;ordinateur…</translation>
    </message>
    <message>
        <source>The computer could not be suspended: %1. Tessor did nothing else.</source>
        <translation>L&apos;ordinateur n&apos;a pas pu être mis en veille&#xa0;: %1. Tessor n&apos;a rien fait d&apos;autre.</translation>
    </message>
    <message>
        <source>The computer could not be powered off: %1. Tessor did nothing else.</source>
        <translation>L&apos;ordinateur n&apos;a pas pu être éteint&#xa0;: %1. Tessor n&apos;a rien fait d&apos;autre.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AudioQualityTitles</name>
    <message>
        <source>Lowest</source>
        <translation>Très basse</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Très haute</translation>
    </message>
    <message>
        <source>0 (best)</source>
        <translation>0 (meilleure)</translation>
    </message>
    <message>
        <source>9 (smallest)</source>
        <translation>9 (plus léger)</translation>
    </message>
</context>
<context>
    <name>AudioTemporaryFiles</name>
    <message>
        <source>no unused name was found</source>
        <translation>aucun nom libre n&apos;a été trouvé</translation>
    </message>
</context>
<context>
    <name>BatchIntake</name>
    <message>
        <source>not looked at: cancelled</source>
        <translation>non examiné&#xa0;: annulé</translation>
    </message>
    <message>
        <source>not found, or not a file</source>
        <translation>introuvable, ou pas un fichier</translation>
    </message>
    <message>
        <source>%1 is the destination of %2, added just before</source>
        <translation>%1 est la destination de %2, ajouté juste avant</translation>
    </message>
    <message>
        <source>%1 exists; Tessor does not replace it without asking</source>
        <translation>%1 existe&#x202f;; Tessor ne le remplace pas sans demander</translation>
    </message>
    <message>
        <source>its destination would be the source itself</source>
        <translation>sa destination serait la source elle-même</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Added %1 of %2 files to the queue</source>
        <translation>%1 sur %2 fichiers ajoutés à la file d&apos;attente</translation>
    </message>
    <message>
        <source>• other files, not videos by their names (pictures, subtitles, notes...): %1</source>
        <translation>• autres fichiers, pas des vidéos d&apos;après leur nom (images, sous-titres, notes...)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Added:
</source>
        <translation>Ajoutés&#xa0;:
</translation>
    </message>
    <message>
        <source>Skipped:
</source>
        <translation>Ignorés&#xa0;:
</translation>
    </message>
    <message>
        <source>The encoded files go to %1.</source>
        <translation>Les fichiers encodés vont dans %1.</translation>
    </message>
    <message>
        <source>• %1: %2</source>
        <extracomment>A file left out: its name, and why</extracomment>
        <translation>• %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>• %1/: %2</source>
        <extracomment>A folder left out: its name, and why</extracomment>
        <translation>• %1/&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ColourFacts</name>
    <message>
        <source>%1-bit</source>
        <translation>%1 bits</translation>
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
        <translation>plage complète</translation>
    </message>
</context>
<context>
    <name>ColourOptions</name>
    <message>
        <source>The encode settings&apos; &quot;%1&quot; must be 8 or 10.</source>
        <translation>Dans les réglages d&apos;encodage, la clé «&#xa0;%1&#xa0;» doit valoir 8 ou 10.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Baseline has no 10-bit</source>
        <translation>Baseline n&apos;a pas de 10 bits</translation>
    </message>
    <message>
        <source>The Baseline profile (for old phones) can only hold 8-bit video. Choose 8-bit depth, or another compatibility setting for 10-bit.</source>
        <translation>Le profil Baseline (pour les anciens téléphones) ne peut contenir que de la vidéo 8 bits. Choisissez une profondeur de 8 bits, ou un autre réglage de compatibilité pour le 10 bits.</translation>
    </message>
    <message>
        <source>This source is %1. Encoded in 8 bits, the picture will look washed out: Tessor does not tone-map. Choose 10-bit depth to keep its HDR picture.</source>
        <translation>Cette source est en %1. Encodée en 8 bits, l&apos;image paraîtra délavée&#xa0;: Tessor ne fait pas de tone mapping. Choisissez une profondeur de 10 bits pour garder son image HDR.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>one file at a time, %1 were given</source>
        <translation>un seul fichier à la fois, %1 ont été donnés</translation>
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
        <translation type="vanished">Utilisation&#xa0;: tessor [FILE]
              tessor encode [options] SOURCE   (sans fenêtre&#xa0;: tessor encode --help)
              tessor queue list|add|run|export (la file enregistrée&#xa0;: tessor queue --help)
              tessor watch [add|list|remove]   (dossiers surveillés&#xa0;: tessor watch --help)
Encode des vidéos en H.264 avec x264.

FILE est pris comme vidéo source, exactement comme s&apos;il avait été choisi avec
le bouton Choisir… de la source&#xa0;: il est analysé, le formulaire est rempli et
une destination est proposée. Ce peut être un chemin ou une adresse file://.

Options&#xa0;:
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
  --             prendre ce qui suit comme FILE même s&apos;il commence par «&#xa0;-&#xa0;»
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
        <translation>Utilisation&#xa0;: tessor [FILE]
              tessor encode [options] SOURCE   (sans fenêtre&#xa0;: tessor encode --help)
              tessor estimate [options] SOURCE (taille et durée d&apos;abord&#xa0;: tessor estimate --help)
              tessor queue list|add|run|export (la file enregistrée&#xa0;: tessor queue --help)
              tessor watch [add|list|remove]   (dossiers surveillés&#xa0;: tessor watch --help)
Encode des vidéos en H.264 avec x264.

FILE est pris comme vidéo source, exactement comme s&apos;il avait été choisi avec
le bouton Choisir… de la source&#xa0;: il est analysé, le formulaire est rempli et
une destination est proposée. Ce peut être un chemin ou une adresse file://.

Options&#xa0;:
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
  --             prendre ce qui suit comme FILE même s&apos;il commence par «&#xa0;-&#xa0;»
</translation>
    </message>
</context>
<context>
    <name>CommandLineFront</name>
    <message>
        <source>tessor: Standard output could not be written (%1).
</source>
        <translation>tessor&#xa0;: la sortie standard n&apos;a pas pu être écrite (%1).
</translation>
    </message>
</context>
<context>
    <name>CropDetection</name>
    <message>
        <source>Tessor&apos;s ffmpeg helper is missing from its installation. Install Tessor again, or choose a custom crop.</source>
        <translation type="vanished">Le programme auxiliaire ffmpeg de Tessor manque dans son installation. Réinstallez Tessor, ou choisissez un recadrage personnalisé.</translation>
    </message>
    <message>
        <source>ffmpeg could not start: %1</source>
        <translation type="vanished">ffmpeg n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>ffmpeg could not read the source&apos;s picture: %1</source>
        <translation type="vanished">ffmpeg n&apos;a pas pu lire l&apos;image de la source&#xa0;: %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation type="vanished">code de sortie %1</translation>
    </message>
    <message>
        <source>ffmpeg found no picture to look at in the source.</source>
        <translation>ffmpeg n&apos;a trouvé aucune image à examiner dans la source.</translation>
    </message>
    <message>
        <source>The automatic crop found nothing to crop: %1 The picture is encoded uncropped.
</source>
        <translation>Le recadrage automatique n&apos;a rien trouvé à recadrer&#xa0;: %1 L&apos;image est encodée sans recadrage.
</translation>
    </message>
</context>
<context>
    <name>DepthSection</name>
    <message>
        <source>--output-depth: 10-bit (High 10) keeps a 10-bit or HDR source&apos;s picture and shows less banding; 8-bit plays everywhere</source>
        <translation>--output-depth&#xa0;: le 10 bits (High 10) garde l&apos;image d&apos;une source 10 bits ou HDR et montre moins d&apos;effets de bande&#x202f;; le 8 bits se lit partout</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Source picture</source>
        <translation>Image source</translation>
    </message>
    <message>
        <source>The Baseline profile (for old phones) can only hold 8-bit video. Choose another compatibility setting first to encode in 10 bits.</source>
        <translation>Le profil Baseline (pour les anciens téléphones) ne peut contenir que de la vidéo 8 bits. Choisissez d&apos;abord un autre réglage de compatibilité pour encoder en 10 bits.</translation>
    </message>
    <message>
        <source>The Baseline profile (for old phones) can only hold 8-bit video, and the depth is 10-bit. Choose 8-bit depth first to use Baseline.</source>
        <translation>Le profil Baseline (pour les anciens téléphones) ne peut contenir que de la vidéo 8 bits, et la profondeur est de 10 bits. Choisissez d&apos;abord une profondeur de 8 bits pour utiliser Baseline.</translation>
    </message>
    <message>
        <source>10-bit proposed for HDR</source>
        <translation>10 bits proposés pour le HDR</translation>
    </message>
    <message>
        <source>10-bit proposed to keep it</source>
        <translation>10 bits proposés pour la garder</translation>
    </message>
    <message>
        <source>8 bits will wash it out</source>
        <translation>en 8 bits, elle sera délavée</translation>
    </message>
    <message>
        <source>8-bit: Baseline has no 10-bit</source>
        <translation>8 bits&#xa0;: Baseline n&apos;a pas de 10 bits</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Source picture: %1</source>
        <translation>Image source&#xa0;: %1</translation>
    </message>
    <message>
        <source>The source&apos;s picture as its file describes it; Tessor keeps its colour description in the encode, and does not tone-map</source>
        <translation>L&apos;image de la source telle que son fichier la décrit&#x202f;; Tessor garde sa description des couleurs dans l&apos;encodage, et ne fait pas de tone mapping</translation>
    </message>
    <message>
        <source>The picture will look washed out</source>
        <translation>L&apos;image paraîtra délavée</translation>
    </message>
    <message>
        <source>Encode in 8 bits anyway?</source>
        <translation>Encoder tout de même en 8 bits&#x202f;?</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Tessor&apos;s settings could not be read</source>
        <translation>Les réglages de Tessor n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>%1: %2. Tessor moved the file, unchanged, to %3 and starts a new one: the folders the file panels open in and the window&apos;s place are remembered again from now on.</source>
        <translation>%1&#xa0;: %2. Tessor a déplacé le fichier, intact, vers %3 et en commence un nouveau&#xa0;: les dossiers où s&apos;ouvrent les sélecteurs de fichiers et la place de la fenêtre sont de nouveau mémorisés à partir de maintenant.</translation>
    </message>
    <message>
        <source>%1: %2. Tessor could not move it aside either, so it leaves the file as it is and remembers no folders or window place this time. Make the file readable, or move it away, and start Tessor again.</source>
        <translation>%1&#xa0;: %2. Tessor n&apos;a pas pu non plus le mettre de côté&#x202f;; il laisse donc le fichier tel quel et ne mémorise ni dossiers ni place de la fenêtre cette fois-ci. Rendez le fichier lisible, ou déplacez-le, et relancez Tessor.</translation>
    </message>
</context>
<context>
    <name>DestinationClaim</name>
    <message>
        <source>%1 is being written by another Tessor job (process %2). Choose another destination, or start this job again once that one has ended.</source>
        <translation>%1 est en cours d&apos;écriture par une autre tâche de Tessor (processus %2). Choisissez une autre destination, ou relancez cette tâche quand l&apos;autre sera terminée.</translation>
    </message>
    <message>
        <source>%1 is being written by another Tessor job. Choose another destination, or start this job again once that one has ended.</source>
        <translation>%1 est en cours d&apos;écriture par une autre tâche de Tessor. Choisissez une autre destination, ou relancez cette tâche quand l&apos;autre sera terminée.</translation>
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
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Tessor presets (*.json)</source>
        <translation>Préréglages Tessor (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose the source video</source>
        <translation>Choisir la vidéo source</translation>
    </message>
    <message>
        <source>Choose the audio source</source>
        <translation>Choisir la source audio</translation>
    </message>
    <message>
        <source>Save the encoded video as</source>
        <translation>Enregistrer la vidéo encodée sous</translation>
    </message>
    <message>
        <source>Save the job&apos;s log as</source>
        <translation>Enregistrer le journal de la tâche sous</translation>
    </message>
    <message>
        <source>Choose the videos to add to the queue</source>
        <translation>Choisir les vidéos à ajouter à la file d&apos;attente</translation>
    </message>
    <message>
        <source>Choose the folder for the encoded videos</source>
        <translation>Choisir le dossier des vidéos encodées</translation>
    </message>
    <message>
        <source>Choose a preset file</source>
        <translation>Choisir un fichier de préréglage</translation>
    </message>
    <message>
        <source>Export the preset as</source>
        <translation>Exporter le préréglage sous</translation>
    </message>
    <message>
        <source>Export the queue as</source>
        <translation>Exporter la file d&apos;attente sous</translation>
    </message>
    <message>
        <source>Choose a folder of videos to add to the queue</source>
        <translation>Choisir un dossier de vidéos à ajouter à la file d&apos;attente</translation>
    </message>
    <message>
        <source>Tessor queues (*.json)</source>
        <translation>Files d&apos;attente Tessor (*.json)</translation>
    </message>
    <message>
        <source>Choose the subtitles to burn in</source>
        <translation>Choisir les sous-titres à incruster</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.ass *.ssa *.vtt)</source>
        <translation>Sous-titres (*.srt *.ass *.ssa *.vtt)</translation>
    </message>
</context>
<context>
    <name>EarlyEnd</name>
    <message>
        <source>Done, but the source ended early: %1 of %2 frames</source>
        <translation>Terminé, mais la source s&apos;est arrêtée tôt&#xa0;: %1 images sur %2</translation>
    </message>
</context>
<context>
    <name>EncodeChecks</name>
    <message>
        <source>No source file</source>
        <translation>Aucun fichier source</translation>
    </message>
    <message>
        <source>You have not selected a source file.</source>
        <translation>Vous n&apos;avez pas choisi de fichier source.</translation>
    </message>
    <message>
        <source>Source File Not Found</source>
        <translation>Fichier source introuvable</translation>
    </message>
    <message>
        <source>The source file could not be found.</source>
        <translation>Le fichier source est introuvable.</translation>
    </message>
    <message>
        <source>No destination file</source>
        <translation>Aucun fichier de destination</translation>
    </message>
    <message>
        <source>You have not chosen a destination file.</source>
        <translation>Vous n&apos;avez pas choisi de fichier de destination.</translation>
    </message>
    <message>
        <source>Invalid destination filename</source>
        <translation>Nom de fichier de destination incorrect</translation>
    </message>
    <message>
        <source>Destination filename must end in .mkv or .mp4</source>
        <translation>Le nom du fichier de destination doit se terminer par .mkv ou .mp4</translation>
    </message>
    <message>
        <source>Destination is a folder</source>
        <translation>La destination est un dossier</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file. Choose a file name for the destination, ending in .mkv or .mp4.</source>
        <translation>%1 est un dossier, pas un fichier. Choisissez un nom de fichier pour la destination, se terminant par .mkv ou .mp4.</translation>
    </message>
    <message>
        <source>Invalid destination file</source>
        <translation>Fichier de destination incorrect</translation>
    </message>
    <message>
        <source>The destination is one of the source files. Choose another destination.</source>
        <translation>La destination est l&apos;un des fichiers source. Choisissez une autre destination.</translation>
    </message>
    <message>
        <source>Encoder not found</source>
        <translation>Encodeur introuvable</translation>
    </message>
    <message>
        <source>Tessor&apos;s x264 encoder is missing from its installation. Reinstall Tessor.</source>
        <translation>L&apos;encodeur x264 de Tessor manque dans son installation. Réinstallez Tessor.</translation>
    </message>
</context>
<context>
    <name>EncodeCommand</name>
    <message>
        <source>tessor encode: %1
Try &apos;tessor encode --help&apos;.
</source>
        <translation>tessor encode&#xa0;: %1
Essayez «&#xa0;tessor encode --help&#xa0;».
</translation>
    </message>
    <message>
        <source>tessor: warning: %1
</source>
        <translation>tessor&#xa0;: avertissement&#xa0;: %1
</translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 s&apos;est terminé avec le code %2.</translation>
    </message>
    <message>
        <source>%1 was stopped by signal %2 (%3) from outside Tessor.</source>
        <translation>%1 a été arrêté par le signal %2 (%3) depuis l&apos;extérieur de Tessor.</translation>
    </message>
    <message>
        <source>Waiting for the audio conversion…
</source>
        <translation>En attente de la conversion audio…
</translation>
    </message>
    <message>
        <source>Destination in use</source>
        <translation>Destination occupée</translation>
    </message>
    <message>
        <source>Audio conversion failed</source>
        <translation>Échec de la conversion audio</translation>
    </message>
    <message>
        <source>Tessor has no folder for its temporary files.</source>
        <translation>Tessor n&apos;a pas de dossier pour ses fichiers temporaires.</translation>
    </message>
    <message>
        <source>No pass could start.</source>
        <translation>Aucune passe n&apos;a pu démarrer.</translation>
    </message>
    <message>
        <source>The source changed while it was being encoded</source>
        <translation>La source a changé pendant son encodage</translation>
    </message>
    <message>
        <source>The source changed</source>
        <translation>La source a changé</translation>
    </message>
    <message>
        <source>The source changed while it was being encoded: %1 was cut short, replaced or removed after the encode began, so what was encoded is not that file.

Wait until the source is complete and in place, then encode it again.</source>
        <translation>La source a changé pendant son encodage&#xa0;: %1 a été tronqué, remplacé ou supprimé après le début de l&apos;encodage&#x202f;; ce qui a été encodé n&apos;est donc pas ce fichier.

Attendez que la source soit complète et en place, puis encodez-la à nouveau.</translation>
    </message>
    <message>
        <source>Looking at the source&apos;s picture…
</source>
        <translation>Examen de l&apos;image de la source…
</translation>
    </message>
    <message>
        <source>Measuring samples of the source for the target size of %1…</source>
        <translation>Mesure d&apos;extraits de la source pour la taille cible de %1…</translation>
    </message>
    <message>
        <source>Searching the CRF for an SSIM of %1 dB on samples of the source (CRF %2 to %3)…</source>
        <translation>Recherche du CRF pour une SSIM de %1&#xa0;dB sur des extraits de la source (CRF %2 à %3)…</translation>
    </message>
    <message>
        <source>The target size cannot be met</source>
        <translation>La taille cible ne peut pas être atteinte</translation>
    </message>
    <message>
        <source>The target quality cannot be searched</source>
        <translation>La qualité cible ne peut pas être recherchée</translation>
    </message>
    <message>
        <source>Target size %1: %2 kbit/s for the video; the audio (%3) and the container (%4) measured on %5 samples</source>
        <translation>Taille cible %1&#xa0;: %2 kbit/s pour la vidéo&#xa0;; l&apos;audio (%3) et le conteneur (%4) mesurés sur %5 extraits</translation>
    </message>
    <message>
        <source>Target SSIM %1 dB: CRF %2 (%3 dB on %4 samples, %5 encodes each), %6</source>
        <translation>SSIM cible %1&#xa0;dB&#xa0;: CRF %2 (%3&#xa0;dB sur %4 extraits, %5 encodages chacun), %6</translation>
    </message>
    <message>
        <source>The subtitles could not be read</source>
        <translation>Les sous-titres n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>%1

Check that the source is whole and that there is room in the temporary folder, then try again.</source>
        <translation>%1

Vérifiez que la source est complète et qu&apos;il reste de la place dans le dossier temporaire, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>EncodeOptions</name>
    <message>
        <source>The destination, ending in .mkv or .mp4.</source>
        <translation>La destination, se terminant par .mkv ou .mp4.</translation>
    </message>
    <message>
        <source>SOURCE&apos;s name without its extension, then &quot;%1%2&quot;</source>
        <translation>le nom de SOURCE sans son extension, suivi de «&#xa0;%1%2&#xa0;»</translation>
    </message>
    <message>
        <source>Start from a settings record (JSON, as the queue stores it) or a preset file the window saved or exported; an option on the line wins over the file.</source>
        <translation>Partir d&apos;une fiche de réglages (JSON, telle que la file d&apos;attente la stocke) ou d&apos;un fichier de préréglage enregistré ou exporté par la fenêtre&#x202f;; une option de la ligne de commande l&apos;emporte sur le fichier.</translation>
    </message>
    <message>
        <source>the form&apos;s settings when Tessor starts</source>
        <translation>les réglages du formulaire au démarrage de Tessor</translation>
    </message>
    <message>
        <source>Constant quality in one pass (0 to 51, lower is better).</source>
        <translation>Qualité constante en une passe (0 à 51, plus bas est meilleur).</translation>
    </message>
    <message>
        <source>Average bitrate in kbit/s, in two passes.</source>
        <translation>Débit moyen en kbit/s, en deux passes.</translation>
    </message>
    <message>
        <source>none: constant quality</source>
        <translation>aucun (qualité constante)</translation>
    </message>
    <message>
        <source>x264&apos;s preset.</source>
        <translation>Le preset de x264.</translation>
    </message>
    <message>
        <source>x264&apos;s tune, with its deblocking, AQ and psy values.</source>
        <translation>Le tune de x264, avec ses valeurs de deblock, d&apos;AQ et psy.</translation>
    </message>
    <message>
        <source>Level 4.1, or baseline profile at level 3.0, for older players.</source>
        <translation>Niveau 4.1, ou profil Baseline au niveau 3.0, pour les anciens lecteurs.</translation>
    </message>
    <message>
        <source>The bit depth x264 writes; 10 is High 10, which keeps an HDR or 10-bit source&apos;s picture (Baseline has no 10-bit).</source>
        <translation>La profondeur de couleur écrite par x264&#x202f;; 10 correspond à High 10, qui garde l&apos;image d&apos;une source HDR ou 10 bits (Baseline n&apos;a pas de 10 bits).</translation>
    </message>
    <message>
        <source>10 for a source of more than 8 bits or HDR, else 8</source>
        <translation>10 pour une source de plus de 8 bits ou HDR, sinon 8</translation>
    </message>
    <message>
        <source>none, copy, alac, aac-quality:%1, aac-bitrate:%2, mp3-quality:%3 or mp3-bitrate:%4.</source>
        <translation>none, copy, alac, aac-quality:%1, aac-bitrate:%2, mp3-quality:%3 ou mp3-bitrate:%4.</translation>
    </message>
    <message>
        <source>mp3-quality:%1, from the source&apos;s own audio when it has any</source>
        <translation>mp3-quality:%1, à partir de l&apos;audio de la source s&apos;il y en a</translation>
    </message>
    <message>
        <source>Take the audio from FILE instead of the source.</source>
        <translation>Prendre l&apos;audio dans FILE au lieu de la source.</translation>
    </message>
    <message>
        <source>the source</source>
        <translation>la source</translation>
    </message>
    <message>
        <source>The sample aspect ratio.</source>
        <translation>Le rapport d&apos;aspect des pixels.</translation>
    </message>
    <message>
        <source>Crop the picture: the black bars found on samples of the source, or even numbers of pixels at the left, top, right and bottom.</source>
        <translation>Recadrer l&apos;image&#xa0;: les bandes noires trouvées sur des extraits de la source, ou des nombres pairs de pixels à gauche, en haut, à droite et en bas.</translation>
    </message>
    <message>
        <source>Resize the cropped picture to LINES lines (never up), or to WxH, keeping its display aspect.</source>
        <translation>Redimensionner l&apos;image recadrée à LINES lignes (jamais en agrandissant), ou à WxH, en gardant son format d&apos;affichage.</translation>
    </message>
    <message>
        <source>Further x264 options, separated by blanks (e.g. &apos;--ref 4&apos;).</source>
        <translation>Autres options de x264, séparées par des espaces (par ex. «&#xa0;--ref 4&#xa0;»).</translation>
    </message>
    <message>
        <source>The source&apos;s audio tracks to keep, each in the --audio mode; LIST is track numbers as --probe prints them and languages, e.g. &apos;2&apos; or &apos;eng,jpn&apos;. A language the source lacks keeps nothing.</source>
        <translation>Les pistes audio de la source à garder, chacune dans le mode de --audio&#x202f;; LIST contient des numéros de piste, tels que --probe les affiche, et des langues, par ex. «&#xa0;2&#xa0;» ou «&#xa0;eng,jpn&#xa0;». Une langue absente de la source ne garde rien.</translation>
    </message>
    <message>
        <source>The source&apos;s subtitle tracks to keep: copied into .mkv, as text into .mp4 (which cannot hold picture subtitles).</source>
        <translation>Les pistes de sous-titres de la source à garder&#xa0;: copiées dans un .mkv, en texte dans un .mp4 (qui ne peut pas contenir de sous-titres en images).</translation>
    </message>
    <message>
        <source>Leave the source&apos;s chapters out.</source>
        <translation>Ne pas reprendre les chapitres de la source.</translation>
    </message>
    <message>
        <source>Make every frame a keyframe (--keyint 1), for editing.</source>
        <translation>Faire de chaque image une image clé (--keyint 1), pour le montage.</translation>
    </message>
    <message>
        <source>Report PSNR and SSIM at the end (--psnr --ssim).</source>
        <translation>Indiquer le PSNR et le SSIM à la fin (--psnr --ssim).</translation>
    </message>
    <message>
        <source>Replace a destination that exists.</source>
        <translation>Remplacer une destination qui existe.</translation>
    </message>
    <message>
        <source>Print the commands the encode would run, as Copy Command gives them, and do nothing else.</source>
        <translation>Afficher les commandes que l&apos;encodage lancerait, telles que Copier la commande les donne, et ne rien faire d&apos;autre.</translation>
    </message>
    <message>
        <source>Report each event as one JSON object a line on standard output.</source>
        <translation>Signaler chaque événement par un objet JSON par ligne sur la sortie standard.</translation>
    </message>
    <message>
        <source>Print errors only.</source>
        <translation>N&apos;afficher que les erreurs.</translation>
    </message>
    <message>
        <source>Print the source&apos;s audio and subtitle tracks, chapters and title (as JSON with --json), and do nothing else.</source>
        <translation>Afficher les pistes audio et de sous-titres, les chapitres et le titre de la source (en JSON avec --json), et ne rien faire d&apos;autre.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Usage: tessor encode [options] SOURCE
       tessor encode --settings FILE [options] [SOURCE]
Encode SOURCE with x264 as the form would, without a window.

</source>
        <translation>Utilisation&#xa0;: tessor encode [options] SOURCE
              tessor encode --settings FILE [options] [SOURCE]
Encode SOURCE avec x264 comme le ferait le formulaire, sans fenêtre.

</translation>
    </message>
    <message>
        <source>Usage: tessor queue add [options] SOURCE
Add an encode to the saved queue, as Add to Queue does.

</source>
        <translation>Utilisation&#xa0;: tessor queue add [options] SOURCE
Ajoute un encodage à la file d&apos;attente enregistrée, comme le fait Ajouter à la file.

</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Options&#xa0;:
</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Par défaut&#xa0;: %1</translation>
    </message>
    <message>
        <source>
Progress: one line redrawn on a terminal, otherwise one line per percent.

Exit status: 0 done; 1 the encode was refused or failed (the reason on standard error); 2 bad usage; 130 or 143 stopped by SIGINT or SIGTERM.
</source>
        <translation>
Progression&#xa0;: une ligne redessinée sur un terminal, sinon une ligne par pour cent.

Code de sortie&#xa0;: 0 terminé&#x202f;; 1 l&apos;encodage a été refusé ou a échoué (la raison sur la sortie d&apos;erreur)&#x202f;; 2 mauvaise utilisation&#x202f;; 130 ou 143 arrêté par SIGINT ou SIGTERM.
</translation>
    </message>
    <message>
        <source>The option %1 was given more than once.</source>
        <translation>L&apos;option %1 a été donnée plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>Only one source can be given; &quot;%1&quot; is one too many.</source>
        <translation>Une seule source peut être donnée&#x202f;; «&#xa0;%1&#xa0;» est de trop.</translation>
    </message>
    <message>
        <source>No source was given.</source>
        <translation>Aucune source n&apos;a été donnée.</translation>
    </message>
    <message>
        <source>--crf and --bitrate cannot be used together.</source>
        <translation type="vanished">--crf et --bitrate ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <source>--json and --quiet cannot be used together.</source>
        <translation>--json et --quiet ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <source>Deinterlace the picture with ffmpeg&apos;s bwdif: always, or when ffmpeg&apos;s idet finds the source interlaced on samples of it.</source>
        <translation>Désentrelacer l&apos;image avec le filtre bwdif de ffmpeg&#xa0;: toujours, ou quand le filtre idet de ffmpeg trouve la source entrelacée sur des extraits.</translation>
    </message>
    <message>
        <source>Burn a subtitle into the picture: the source&apos;s text subtitle track N (as --probe numbers them), or a .srt or .ass file.</source>
        <translation>Incruster des sous-titres dans l&apos;image&#xa0;: la piste de sous-titres texte N de la source (numérotée comme par --probe), ou un fichier .srt ou .ass.</translation>
    </message>
    <message>
        <source>Write the frame at TIME (HH:MM:SS[.s], or seconds) as these settings encode it, as a PNG at -o, and do nothing else: x264 encodes a 2-second sample around it (a bitrate in both its passes), and the frame is decoded back.</source>
        <translation>Écrire l&apos;image à TIME (HH:MM:SS[.s], ou en secondes) telle que ces réglages l&apos;encodent, en PNG à l&apos;emplacement de -o, et ne rien faire d&apos;autre&#xa0;: x264 encode un extrait de 2 secondes autour d&apos;elle (un débit dans ses deux passes), puis l&apos;image est décodée.</translation>
    </message>
    <message>
        <source>--preview-at takes a time as HH:MM:SS[.s] or seconds, not &quot;%1&quot;.</source>
        <translation>--preview-at prend une durée HH:MM:SS[.s] ou en secondes, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--preview-at needs -o FILE.png, where the frame goes.</source>
        <translation>--preview-at a besoin de -o FICHIER.png, où va l&apos;image.</translation>
    </message>
    <message>
        <source>--preview-at and %1 cannot be used together.</source>
        <translation>--preview-at et %1 ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <source>Make the whole file SIZE (700M, 4.7G; a megabyte is 10^6 bytes): two passes at the video bitrate that the size leaves once the audio and the container, measured on samples, are counted.</source>
        <translation>Donner au fichier entier la taille SIZE (700M, 4.7G&#xa0;; un mégaoctet vaut 10^6 octets)&#xa0;: deux passes au débit vidéo que la taille laisse une fois l&apos;audio et le conteneur, mesurés sur des extraits, comptés.</translation>
    </message>
    <message>
        <source>Make the picture reach an SSIM of DB decibels as x264 measures it (20 is visually lossless, 17 high, 15 good, 13 acceptable): the CRF is searched on samples of the source, then the file encoded at it.</source>
        <translation>Faire atteindre à l&apos;image une SSIM de DB décibels telle que x264 la mesure (20 est visuellement sans perte, 17 élevée, 15 bonne, 13 acceptable)&#xa0;: le CRF est recherché sur des extraits de la source, puis le fichier est encodé avec.</translation>
    </message>
    <message>
        <source>The CRFs the --target-ssim search may choose between.</source>
        <translation>Les CRF entre lesquels la recherche de --target-ssim peut choisir.</translation>
    </message>
    <message>
        <source>Usage: tessor estimate [options] SOURCE
       tessor estimate --settings FILE [options] [SOURCE]
Estimate the size of the file an encode of SOURCE would make, with its band, and the encode&apos;s time here:
short samples spread over SOURCE are encoded as the job would encode them, at a low priority.
With --target-ssim, the CRF found as well.

</source>
        <translation>Utilisation&#xa0;: tessor estimate [options] SOURCE
              tessor estimate --settings FILE [options] [SOURCE]
Estimer la taille du fichier que ferait un encodage de SOURCE, avec sa fourchette, et la durée de l&apos;encodage ici&#xa0;:
de courts extraits répartis sur SOURCE sont encodés comme la tâche les encoderait, en basse priorité.
Avec --target-ssim, le CRF trouvé aussi.

</translation>
    </message>
    <message>
        <source>%1 cannot be used together.</source>
        <translation>%1 ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>
Output: one line, &quot;≈ 1.21 GB (1.12–1.30), ≈ 42 min&quot;, or with --json one JSON object a line: &quot;progress&quot; events, then &quot;estimate&quot; (sizes in bytes, times in seconds) or &quot;failed&quot;.

Exit status: 0 estimated; 1 no estimate could be made (the reason on standard error); 2 bad usage; 130 or 143 stopped by SIGINT or SIGTERM.
</source>
        <translation>
Sortie&#xa0;: une ligne, «&#xa0;≈ 1,21 Go (1,12–1,30), ≈ 42 min&#xa0;», ou avec --json un objet JSON par ligne&#xa0;: des événements «&#xa0;progress&#xa0;», puis «&#xa0;estimate&#xa0;» (tailles en octets, durées en secondes) ou «&#xa0;failed&#xa0;».

Code de sortie&#xa0;: 0 estimé&#xa0;; 1 aucune estimation possible (la raison sur la sortie d&apos;erreur)&#xa0;; 2 mauvaise utilisation&#xa0;; 130 ou 143 arrêté par SIGINT ou SIGTERM.
</translation>
    </message>
</context>
<context>
    <name>EncodeSettings</name>
    <message>
        <source>The encode settings have no &quot;format&quot; key.</source>
        <translation>Dans les réglages d&apos;encodage, la clé «&#xa0;format&#xa0;» manque.</translation>
    </message>
    <message>
        <source>The encode settings&apos; &quot;format&quot; must be a whole number.</source>
        <translation>Dans les réglages d&apos;encodage, la clé «&#xa0;format&#xa0;» doit être un nombre entier.</translation>
    </message>
    <message>
        <source>The encode settings are in format %1; this version of Tessor reads format %2 only.</source>
        <translation>Les réglages d&apos;encodage sont au format %1&#x202f;; cette version de Tessor ne lit que le format %2.</translation>
    </message>
    <message>
        <source>The encode settings have an unknown key &quot;%1&quot;.</source>
        <translation>Dans les réglages d&apos;encodage, la clé «&#xa0;%1&#xa0;» est inconnue.</translation>
    </message>
    <message>
        <source>The encode settings have no &quot;%1&quot; key.</source>
        <translation>Dans les réglages d&apos;encodage, la clé «&#xa0;%1&#xa0;» manque.</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>The encode settings&apos; &quot;%1&quot; must be %2.</source>
        <translation>Dans les réglages d&apos;encodage, la clé «&#xa0;%1&#xa0;» doit être %2.</translation>
    </message>
    <message>
        <source>The encode settings&apos; &quot;%1&quot; must be the facts of a probed file.</source>
        <translation>Dans les réglages d&apos;encodage, la clé «&#xa0;%1&#xa0;» doit contenir les caractéristiques d&apos;un fichier analysé.</translation>
    </message>
    <message>
        <source>The encode settings&apos; &quot;tracks&quot; must hold the audio and subtitle rules and whether chapters are kept.</source>
        <translation>Dans les réglages d&apos;encodage, la clé «&#xa0;tracks&#xa0;» doit contenir les règles audio et de sous-titres et dire si les chapitres sont gardés.</translation>
    </message>
</context>
<context>
    <name>EncodeSetup</name>
    <message>
        <source>--audio %1 is not an audio mode; see tessor encode --help.</source>
        <translation>--audio %1 n&apos;est pas un mode audio&#x202f;; voir tessor encode --help.</translation>
    </message>
    <message>
        <source>--crf takes a whole number from 0 to 51, not &quot;%1&quot;.</source>
        <translation>--crf prend un nombre entier de 0 à 51, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--bitrate takes a bitrate in kbit/s, not &quot;%1&quot;.</source>
        <translation>--bitrate prend un débit en kbit/s, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--preset %1 is not one of x264&apos;s presets; see tessor encode --help.</source>
        <translation>--preset %1 n&apos;est pas l&apos;un des presets de x264&#x202f;; voir tessor encode --help.</translation>
    </message>
    <message>
        <source>--tune %1 is not one of the tunes; see tessor encode --help.</source>
        <translation>--tune %1 n&apos;est pas l&apos;un des tunes&#x202f;; voir tessor encode --help.</translation>
    </message>
    <message>
        <source>--level takes none, 4.1 or baseline-3.0, not &quot;%1&quot;.</source>
        <translation>--level prend none, 4.1 ou baseline-3.0, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--sar takes X:Y, two whole numbers from 1 to 65535, not &quot;%1&quot;.</source>
        <translation>--sar prend X:Y, deux nombres entiers de 1 à 65535, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--depth takes 8 or 10, not &quot;%1&quot;.</source>
        <translation>--depth prend 8 ou 10, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Settings file not read</source>
        <translation>Fichier de réglages non lu</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Preset not read</source>
        <translation>Préréglage non lu</translation>
    </message>
    <message>
        <source>%1 is not a preset Tessor can use: %2.</source>
        <translation>%1 n&apos;est pas un préréglage utilisable par Tessor&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>il ne contient aucun objet JSON</translation>
    </message>
    <message>
        <source>%1 is not a settings record: %2</source>
        <translation>%1 n&apos;est pas une fiche de réglages&#xa0;: %2</translation>
    </message>
    <message>
        <source>No source file</source>
        <translation>Aucun fichier source</translation>
    </message>
    <message>
        <source>You have not selected a source file.</source>
        <translation>Vous n&apos;avez pas choisi de fichier source.</translation>
    </message>
    <message>
        <source>Source File Not Found</source>
        <translation>Fichier source introuvable</translation>
    </message>
    <message>
        <source>The source file could not be found.</source>
        <translation>Le fichier source est introuvable.</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Audio File Not Found</source>
        <translation>Fichier audio introuvable</translation>
    </message>
    <message>
        <source>The audio source %1 could not be found.</source>
        <translation>La source audio %1 est introuvable.</translation>
    </message>
    <message>
        <source>Bad value</source>
        <translation>Valeur incorrecte</translation>
    </message>
    <message>
        <source>Automatic crop failed</source>
        <translation>Échec du recadrage automatique</translation>
    </message>
    <message>
        <source>Destination file exists</source>
        <translation>Le fichier de destination existe</translation>
    </message>
    <message>
        <source>%1 exists. Add --overwrite to replace it.</source>
        <translation>%1 existe. Ajoutez --overwrite pour le remplacer.</translation>
    </message>
    <message>
        <source>--target-size takes a size in megabytes or gigabytes, such as 700M or 4.7G, not &quot;%1&quot;.</source>
        <translation>--target-size attend une taille en mégaoctets ou gigaoctets, comme 700M ou 4.7G, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--target-ssim takes an SSIM in dB as x264 prints it, such as 20, not &quot;%1&quot;.</source>
        <translation>--target-ssim attend une SSIM en dB telle que x264 l&apos;affiche, comme 20, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--crf-range takes two CRFs from 0 to 51, the lower first, such as 16-30, not &quot;%1&quot;.</source>
        <translation>--crf-range attend deux CRF de 0 à 51, le plus petit d&apos;abord, comme 16-30, et non «&#xa0;%1&#xa0;».</translation>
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
        <translation>Estimé à %1, obtenu %2</translation>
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
        <translation>L&apos;encodage prend de %1 à %2 sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>EstimateCommand</name>
    <message>
        <source><byte value="xd"/>Sample encodes: %1 of %2 </source>
        <translation><byte value="xd"/>Encodages d&apos;extraits&#xa0;: %1 sur %2 </translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Audio and Videos</source>
        <translation>Audio et vidéos</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Tessor takes one video file on this computer as the source, or one file with sound dropped on the audio source.</source>
        <translation>Tessor prend comme source un fichier vidéo de cet ordinateur, ou un fichier avec du son déposé sur la source audio.</translation>
    </message>
    <message>
        <source>Nothing to open</source>
        <translation>Rien à ouvrir</translation>
    </message>
    <message>
        <source>No file was given.</source>
        <translation>Aucun fichier n&apos;a été donné.</translation>
    </message>
    <message>
        <source>Only one file at a time</source>
        <translation>Un seul fichier à la fois</translation>
    </message>
    <message>
        <source>%1 items were dropped.</source>
        <translation>%1 éléments ont été déposés.</translation>
    </message>
    <message>
        <source>Not a local file</source>
        <translation>Pas un fichier local</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de cet ordinateur.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>A folder cannot be encoded</source>
        <translation>Un dossier ne peut pas être encodé</translation>
    </message>
    <message>
        <source>“%1” is a folder.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier.</translation>
    </message>
</context>
<context>
    <name>FolderWalk</name>
    <message>
        <source>could not be read (%1)</source>
        <translation>n&apos;a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>could not be read to its end (%1)</source>
        <translation>n&apos;a pas pu être lu jusqu&apos;au bout (%1)</translation>
    </message>
    <message>
        <source>the folder the encoded files go to; not read</source>
        <translation>le dossier où vont les fichiers encodés&#x202f;; non lu</translation>
    </message>
    <message>
        <source>a link to a folder read already; not read again</source>
        <translation>un lien vers un dossier déjà lu&#x202f;; pas relu</translation>
    </message>
    <message>
        <source>below the depth limit (%1 levels under the chosen folder); not read</source>
        <translation>au-delà de la profondeur limite (%1 niveaux sous le dossier choisi)&#x202f;; non lu</translation>
    </message>
    <message>
        <source>not found, or not a folder</source>
        <translation>introuvable, ou pas un dossier</translation>
    </message>
</context>
<context>
    <name>FolderWatch</name>
    <message>
        <source>The list of watched folders could not be read (%1). Remove the file or add the folders again.</source>
        <translation>La liste des dossiers surveillés n&apos;a pas pu être lue (%1). Supprimez le fichier ou ajoutez à nouveau les dossiers.</translation>
    </message>
    <message>
        <source>The watched folder is not there; it is watched again once it is.</source>
        <translation>Le dossier surveillé n&apos;est pas là&#x202f;; il sera de nouveau surveillé dès qu&apos;il le sera.</translation>
    </message>
    <message>
        <source>the destination folder %1 could not be made</source>
        <translation>le dossier de destination %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>The watch&apos;s memory could not be written (%1): the file may be queued again after a restart. Free some space in the data folder.</source>
        <translation>La mémoire de la surveillance n&apos;a pas pu être écrite (%1)&#xa0;: le fichier pourrait être remis en file d&apos;attente après un redémarrage. Libérez de la place dans le dossier de données.</translation>
    </message>
</context>
<context>
    <name>HandedOverFiles</name>
    <message>
        <source>Add to the queue?</source>
        <translation>Ajouter à la file d&apos;attente&#x202f;?</translation>
    </message>
    <message>
        <source>A job is running, so “%1” cannot become the source now. Do you want to add it to the queue instead? You choose the folder for its destination, as with Add Files.</source>
        <translation>Une tâche est en cours, donc «&#xa0;%1&#xa0;» ne peut pas devenir la source maintenant. Voulez-vous plutôt l&apos;ajouter à la file d&apos;attente&#x202f;? Vous choisissez le dossier de sa destination, comme avec Ajouter des fichiers.</translation>
    </message>
</context>
<context>
    <name>InterlaceDetection</name>
    <message>
        <source>ffmpeg found no picture to look at in the source.</source>
        <translation>ffmpeg n&apos;a trouvé aucune image à examiner dans la source.</translation>
    </message>
    <message>
        <source>The automatic deinterlace could not look at the source: %1 The picture is encoded as it is.
</source>
        <translation>Le désentrelacement automatique n&apos;a pas pu examiner la source&#xa0;: %1 L&apos;image est encodée telle quelle.
</translation>
    </message>
    <message>
        <source>Interlaced, top field first</source>
        <translation>Entrelacé, trame haute en premier</translation>
    </message>
    <message>
        <source>Interlaced, bottom field first</source>
        <translation>Entrelacé, trame basse en premier</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>Progressif</translation>
    </message>
</context>
<context>
    <name>JobCommands</name>
    <message>
        <source>Encoder not found</source>
        <translation>Encodeur introuvable</translation>
    </message>
    <message>
        <source>Tessor&apos;s x264 encoder is missing from its installation. Reinstall Tessor.</source>
        <translation>L&apos;encodeur x264 de Tessor manque dans son installation. Réinstallez Tessor.</translation>
    </message>
</context>
<context>
    <name>JobEditBar</name>
    <message>
        <source>Update &amp;Job</source>
        <translation>Mettre &amp;à jour</translation>
    </message>
    <message>
        <source>Check the files and put the job back in its place in the queue with the form&apos;s settings</source>
        <translation>Vérifier les fichiers et remettre la tâche à sa place dans la file d&apos;attente avec les réglages du formulaire</translation>
    </message>
    <message>
        <source>Cancel &amp;Edit</source>
        <translation>Annul&amp;er</translation>
    </message>
    <message>
        <source>Leave the job as it is in the queue and give the form back</source>
        <translation>Laisser la tâche telle quelle dans la file d&apos;attente et rendre le formulaire</translation>
    </message>
</context>
<context>
    <name>JobEditor</name>
    <message>
        <source>The job cannot be edited</source>
        <translation>La tâche ne peut pas être modifiée</translation>
    </message>
    <message>
        <source>Only a waiting job can be edited; this one has started or ended. Retry puts a failed, cancelled or interrupted job back in line.</source>
        <translation>Seule une tâche en attente peut être modifiée&#x202f;; celle-ci a commencé ou s&apos;est terminée. Réessayer remet en attente une tâche échouée, annulée ou interrompue.</translation>
    </message>
    <message>
        <source>Leave the job being edited?</source>
        <translation>Quitter la tâche en cours de modification&#x202f;?</translation>
    </message>
    <message>
        <source>The form holds job %1, being edited. Leave it as it is in the queue and edit this one instead?</source>
        <translation>Le formulaire contient la tâche %1, en cours de modification. La laisser telle quelle dans la file d&apos;attente et modifier plutôt celle-ci&#x202f;?</translation>
    </message>
    <message>
        <source>Editing job %1: %2 → %3</source>
        <translation>Édition de la tâche %1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <source>Job %1 was removed from the queue while you edited it. Your changes are still here: Add to Queue makes a new job of them.</source>
        <translation>La tâche %1 a été retirée de la file d&apos;attente pendant que vous la modifiiez. Vos modifications sont toujours là&#xa0;: Ajouter à la file en fait une nouvelle tâche.</translation>
    </message>
    <message>
        <source>Job %1 started before you updated it, so it runs with the settings it had and was not changed. Your changes are still here: Add to Queue makes a new job of them.</source>
        <translation>La tâche %1 a commencé avant que vous la mettiez à jour&#x202f;; elle s&apos;exécute donc avec ses anciens réglages et n&apos;a pas été modifiée. Vos modifications sont toujours là&#xa0;: Ajouter à la file en fait une nouvelle tâche.</translation>
    </message>
    <message>
        <source>Job %1 ran while you edited it, so it was not changed. Your changes are still here: Add to Queue makes a new job of them.</source>
        <translation>La tâche %1 s&apos;est exécutée pendant que vous la modifiiez&#x202f;; elle n&apos;a donc pas été modifiée. Vos modifications sont toujours là&#xa0;: Ajouter à la file en fait une nouvelle tâche.</translation>
    </message>
    <message>
        <source>The job was not changed</source>
        <translation>La tâche n&apos;a pas été modifiée</translation>
    </message>
    <message>
        <source>Confirm Overwrite</source>
        <translation>Confirmer le remplacement</translation>
    </message>
</context>
<context>
    <name>JobEndNotifier</name>
    <message>
        <source>Encode finished</source>
        <translation>Encodage terminé</translation>
    </message>
    <message>
        <source>Encode failed</source>
        <translation>Échec de l&apos;encodage</translation>
    </message>
    <message>
        <source>Encode cancelled</source>
        <translation>Encodage annulé</translation>
    </message>
    <message>
        <source>%1
in %2</source>
        <translation>%1
dans %2</translation>
    </message>
</context>
<context>
    <name>JobLog</name>
    <message>
        <source>[... %1 bytes of output left out here ...]</source>
        <translation>[... %1 octets de sortie omis ici ...]</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Tessor&apos;s x264 encoder is missing from its installation. Reinstall Tessor.</source>
        <translation>L&apos;encodeur x264 de Tessor manque dans son installation. Réinstallez Tessor.</translation>
    </message>
    <message>
        <source>Another job was running, so this one did not start.</source>
        <translation>Une autre tâche était en cours, donc celle-ci n&apos;a pas démarré.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>The helper program &quot;mediainfo&quot; is missing from %1 or is not executable. Reinstall Tessor to restore it.</source>
        <translation>Le programme auxiliaire «&#xa0;mediainfo&#xa0;» manque dans %1 ou n&apos;est pas exécutable. Réinstallez Tessor pour le rétablir.</translation>
    </message>
    <message>
        <source>The helper program &quot;mediainfo&quot; (%1) could not be started: %2. Reinstall Tessor to restore it.</source>
        <translation>Le programme auxiliaire «&#xa0;mediainfo&#xa0;» (%1) n&apos;a pas pu être lancé&#xa0;: %2. Réinstallez Tessor pour le rétablir.</translation>
    </message>
    <message>
        <source>The helper program &quot;mediainfo&quot; (%1) failed: %2. Reinstall Tessor, or install Debian&apos;s mediainfo package.</source>
        <translation>Le programme auxiliaire «&#xa0;mediainfo&#xa0;» (%1) a échoué&#xa0;: %2. Réinstallez Tessor, ou installez le paquet mediainfo de Debian.</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>il s&apos;est arrêté brutalement</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>il s&apos;est terminé avec le code %1</translation>
    </message>
</context>
<context>
    <name>OddSizeCrop</name>
    <message>
        <source>its last column and row are</source>
        <translation>sa dernière colonne et sa dernière ligne sont recadrées</translation>
    </message>
    <message>
        <source>its last column is</source>
        <translation>sa dernière colonne est recadrée</translation>
    </message>
    <message>
        <source>its last row is</source>
        <translation>sa dernière ligne est recadrée</translation>
    </message>
    <message>
        <source>The source is %1x%2, an odd size x264 cannot encode in 4:2:0: %3 cropped, and the video is %4x%5.
</source>
        <translation>La source fait %1x%2, une taille impaire que x264 ne peut pas encoder en 4:2:0&#xa0;: %3, et la vidéo fait %4x%5.
</translation>
    </message>
    <message>
        <source>The source is %1x%2, an odd size: ffmpeg decodes it for x264, %3 cropped, and the video is %4x%5.
</source>
        <extracomment>%3 is &quot;its last column and row are&quot; or one of its kind.</extracomment>
        <translation>La source fait %1x%2, une taille impaire&#xa0;: ffmpeg la décode pour x264, %3, et la vidéo fait %4x%5.
</translation>
    </message>
</context>
<context>
    <name>OutcomeSection</name>
    <message>
        <source>Esti&amp;mate</source>
        <translation>Es&amp;timer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Encode short samples spread over the source exactly as this job would, in the background, and tell the file&apos;s size with its error and the encode&apos;s time</source>
        <translation>Encoder en arrière-plan de courts extraits répartis sur la source exactement comme le ferait cette tâche, et donner la taille du fichier avec sa marge d&apos;erreur et la durée de l&apos;encodage</translation>
    </message>
    <message>
        <source>The target size&apos;s unit: 1 MB is 10^6 bytes, 1 GB 10^9</source>
        <translation>L&apos;unité de la taille cible&#xa0;: 1 Mo vaut 10^6 octets, 1 Go 10^9</translation>
    </message>
    <message>
        <source>Target size unit</source>
        <translation>Unité de la taille cible</translation>
    </message>
    <message>
        <source>The SSIM the whole file is to reach, in dB as x264 measures it (--ssim): 20 dB is SSIM 0.99</source>
        <translation>La SSIM que doit atteindre le fichier entier, en dB telle que x264 la mesure (--ssim)&#xa0;: 20&#xa0;dB correspondent à une SSIM de 0,99</translation>
    </message>
    <message>
        <source>Target quality level</source>
        <translation>Niveau de qualité cible</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>The CRFs the search may choose between, the lower first</source>
        <translation>Les CRF entre lesquels la recherche peut choisir, le plus petit d&apos;abord</translation>
    </message>
    <message>
        <source>CRF range:</source>
        <translation>Plage de CRF&#xa0;:</translation>
    </message>
    <message>
        <source>Estimating… %1 of %2 sample encodes</source>
        <translation>Estimation… %1 encodages d&apos;extraits sur %2</translation>
    </message>
    <message>
        <source>No source file</source>
        <translation>Aucun fichier source</translation>
    </message>
    <message>
        <source>Choose a source first: the estimate encodes samples of it.</source>
        <translation>Choisissez d&apos;abord une source&#xa0;: l&apos;estimation en encode des extraits.</translation>
    </message>
    <message>
        <source>Estimating…</source>
        <translation>Estimation…</translation>
    </message>
    <message>
        <source>No estimate</source>
        <translation>Aucune estimation</translation>
    </message>
    <message>
        <source>→ %1</source>
        <translation>→ %1</translation>
    </message>
    <message>
        <source>The search: %1</source>
        <translation>Recherche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Estimate searches the CRF on samples of the source; Encode searches it again unless the form is as it was for the estimate</source>
        <translation>Estimer recherche le CRF sur des extraits de la source&#xa0;; Encoder le recherche à nouveau, sauf si le formulaire est resté tel qu&apos;il était pour l&apos;estimation</translation>
    </message>
    <message>
        <source>Video %1, audio %2, container %3, from %4 samples in %5. %6</source>
        <translation>Vidéo %1, audio %2, conteneur %3, d&apos;après %4 extraits en %5. %6</translation>
    </message>
    <message>
        <source>The samples&apos; SSIM at that CRF: %1 dB.</source>
        <translation>La SSIM des extraits à ce CRF&#xa0;: %1&#xa0;dB.</translation>
    </message>
    <message>
        <source>MB</source>
        <extracomment>The unit of a target size, as the sizes shown write it (&quot;%1 MB&quot;)</extracomment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <extracomment>The unit of a target size, as the sizes shown write it (&quot;%1 GB&quot;)</extracomment>
        <translation>Go</translation>
    </message>
</context>
<context>
    <name>OutputClassifier</name>
    <message>
        <source>Encode failed</source>
        <translation>Échec de l&apos;encodage</translation>
    </message>
    <message>
        <source>Encode failed, error message was: </source>
        <translation>Échec de l&apos;encodage, message d&apos;erreur&#xa0;: </translation>
    </message>
</context>
<context>
    <name>PanelActions</name>
    <message>
        <source>Copy Co&amp;mmand</source>
        <translation>Copier la co&amp;mmande</translation>
    </message>
    <message>
        <source>Save &amp;Log…</source>
        <translation>Enregistrer le &amp;journal…</translation>
    </message>
    <message>
        <source>Copy the job&apos;s command lines, quoted for a shell, to run the same job in a terminal</source>
        <translation>Copier les lignes de commande de la tâche, protégées pour un shell, pour lancer la même tâche dans un terminal</translation>
    </message>
    <message>
        <source>Save everything the programs printed during the job</source>
        <translation>Enregistrer tout ce que les programmes ont affiché pendant la tâche</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiée</translation>
    </message>
    <message>
        <source>Could not save the log</source>
        <translation>Impossible d&apos;enregistrer le journal</translation>
    </message>
    <message>
        <source>%1: %2. %3 Free some space on that disk, or choose another folder or name.</source>
        <translation>%1&#xa0;: %2. %3 Libérez de la place sur ce disque, ou choisissez un autre dossier ou un autre nom.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Le fichier qui s&apos;y trouvait est intact.</translation>
    </message>
    <message>
        <source>No file was made.</source>
        <translation>Aucun fichier n&apos;a été créé.</translation>
    </message>
</context>
<context>
    <name>PanelCompletion</name>
    <message>
        <source>Open &amp;Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Show the folder of the encoded file</source>
        <translation>Afficher le dossier du fichier encodé</translation>
    </message>
    <message>
        <source>Took %1</source>
        <translation>Durée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not open the folder</source>
        <translation>Impossible d&apos;ouvrir le dossier</translation>
    </message>
    <message>
        <source>No file manager could be started for %1. Open the folder from your file manager.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu être lancé pour %1. Ouvrez le dossier depuis votre gestionnaire de fichiers.</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>Tessor — Encoding</source>
        <translation>Tessor — Encodage</translation>
    </message>
    <message>
        <source>Encoding progress</source>
        <translation>Progression de l&apos;encodage</translation>
    </message>
    <message>
        <source>Encoder output</source>
        <translation>Sortie de l&apos;encodeur</translation>
    </message>
    <message>
        <source>Show &amp;Queue</source>
        <translation>Afficher la &amp;file</translation>
    </message>
    <message>
        <source>Show the queue this job belongs to</source>
        <translation>Afficher la file d&apos;attente dont fait partie cette tâche</translation>
    </message>
    <message>
        <source>%1 for both passes</source>
        <translation>%1 pour les deux passes</translation>
    </message>
    <message>
        <source>Confirm Cancel Encode</source>
        <translation>Confirmer l&apos;annulation de l&apos;encodage</translation>
    </message>
    <message>
        <source>Cancel only this job and go on with the queue, or stop the queue too?</source>
        <translation>Annuler seulement cette tâche et continuer la file d&apos;attente, ou arrêter aussi la file&#x202f;?</translation>
    </message>
    <message>
        <source>Keep Encoding</source>
        <translation>Continuer l&apos;encodage</translation>
    </message>
    <message>
        <source>Cancel This Job</source>
        <translation>Annuler cette tâche</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Arrêter la file</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel encoding?</source>
        <translation>Voulez-vous vraiment annuler l&apos;encodage&#x202f;?</translation>
    </message>
</context>
<context>
    <name>PanelPause</name>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>R&amp;esume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>Stop the encode where it stands and go on later; nothing is lost</source>
        <translation>Arrêter l&apos;encodage là où il en est et le reprendre plus tard&#x202f;; rien n&apos;est perdu</translation>
    </message>
    <message>
        <source>The encode could not be paused</source>
        <translation>L&apos;encodage n&apos;a pas pu être mis en pause</translation>
    </message>
    <message>
        <source>Tessor could not stop the programs of this job safely, so it lets them run on. Cancel the job if you need the computer&apos;s full power now.</source>
        <translation>Tessor n&apos;a pas pu arrêter les programmes de cette tâche sans risque&#x202f;; il les laisse donc continuer. Annulez la tâche si vous avez besoin de toute la puissance de l&apos;ordinateur maintenant.</translation>
    </message>
</context>
<context>
    <name>PanelSize</name>
    <message>
        <source>Estimated size: </source>
        <translation>Taille estimée&#xa0;: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Taille&#xa0;: </translation>
    </message>
</context>
<context>
    <name>PanelTitleProgress</name>
    <message>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Pass %1/%2</source>
        <translation>Passe %1/%2</translation>
    </message>
    <message>
        <source>%1 % of the job</source>
        <translation>%1&#xa0;% de la tâche</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
</context>
<context>
    <name>PictureFilters</name>
    <message>
        <source>Remove the combing of an interlaced picture (ffmpeg&apos;s bwdif): when ffmpeg&apos;s idet finds it on samples of the source, never, or always</source>
        <translation>Supprimer l&apos;effet de peigne d&apos;une image entrelacée (bwdif de ffmpeg)&#xa0;: quand le filtre idet de ffmpeg le trouve sur des extraits de la source, jamais, ou toujours</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Désentrelacement</translation>
    </message>
    <message>
        <source>Interlacing found</source>
        <translation>Entrelacement trouvé</translation>
    </message>
    <message>
        <source>Draw subtitles into the picture: a text subtitle track of the source, or a .srt or .ass file</source>
        <translation>Dessiner des sous-titres dans l&apos;image&#xa0;: une piste de sous-titres texte de la source, ou un fichier .srt ou .ass</translation>
    </message>
    <message>
        <source>Burn in subtitles</source>
        <translation>Incruster des sous-titres</translation>
    </message>
    <message>
        <source>Subtitles to burn in</source>
        <translation>Sous-titres à incruster</translation>
    </message>
    <message>
        <source>Deinterlace:</source>
        <translation>Désentrelacer&#xa0;:</translation>
    </message>
    <message>
        <source>Burn in:</source>
        <translation>Incruster&#xa0;:</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Piste %1</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Fichier…</translation>
    </message>
    <message>
        <source>Looked at once a source is chosen</source>
        <translation>Examiné une fois la source choisie</translation>
    </message>
    <message>
        <source>Looking for interlacing…</source>
        <translation>Recherche de l&apos;entrelacement…</translation>
    </message>
    <message>
        <source>Not found: looked for at the encode</source>
        <translation>Non trouvé&#xa0;: recherche à l&apos;encodage</translation>
    </message>
    <message>
        <source>The encode looks again when it starts.</source>
        <translation>L&apos;encodage cherche à nouveau à son démarrage.</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s idet found whole frames: nothing is deinterlaced</source>
        <translation>Le filtre idet de ffmpeg a trouvé des images entières&#xa0;: rien n&apos;est désentrelacé</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s idet found frames woven from two fields: they are deinterlaced</source>
        <translation>Le filtre idet de ffmpeg a trouvé des images tissées de deux trames&#xa0;: elles sont désentrelacées</translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <extracomment>A subtitle track (&quot;Track 2 (eng)&quot;) and its title, in the quotation marks of the language</extracomment>
        <translation>%1 «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>PictureOptions</name>
    <message>
        <source>--crop takes auto, none or L,T,R,B (four even numbers of pixels), not &quot;%1&quot;.</source>
        <translation>--crop prend auto, none ou L,T,R,B (quatre nombres pairs de pixels), pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--scale takes source, a height in lines (720) or a size WIDTHxHEIGHT (1280x720), from 2 to 16384, not &quot;%1&quot;.</source>
        <translation>--scale prend source, une hauteur en lignes (720) ou une taille LARGEURxHAUTEUR (1280x720), de 2 à 16384, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--deinterlace takes auto, on or off, not &quot;%1&quot;.</source>
        <translation>--deinterlace prend auto, on ou off, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--burn-subtitles takes a subtitle track from 1, or a subtitle file, not &quot;%1&quot;.</source>
        <translation>--burn-subtitles prend une piste de sous-titres à partir de 1, ou un fichier de sous-titres, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--burn-subtitles: &quot;%1&quot; is not a subtitle track number or a subtitle file that can be read.</source>
        <translation>--burn-subtitles&#xa0;: «&#xa0;%1&#xa0;» n&apos;est ni un numéro de piste de sous-titres ni un fichier de sous-titres lisible.</translation>
    </message>
</context>
<context>
    <name>PictureSection</name>
    <message>
        <source>Cut the black bars around the picture: found on samples of the source, or typed</source>
        <translation>Couper les bandes noires autour de l&apos;image&#xa0;: trouvées sur des extraits de la source, ou saisies</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Sur mesure</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Crop: left, top, right and bottom, in pixels</source>
        <translation>Recadrage&#xa0;: gauche, haut, droite et bas, en pixels</translation>
    </message>
    <message>
        <source>Stop looking for black bars; the encode looks when it starts</source>
        <translation>Arrêter la recherche des bandes noires&#x202f;; l&apos;encodage les cherchera à son démarrage</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop looking for black bars</source>
        <translation>Arrêter la recherche des bandes noires</translation>
    </message>
    <message>
        <source>The height the picture is encoded at, its shape kept; never larger than the source unless typed</source>
        <translation>La hauteur à laquelle l&apos;image est encodée, sa forme gardée&#x202f;; jamais plus grande que la source sauf si elle est saisie</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>Width of the encoded picture</source>
        <translation>Largeur de l&apos;image encodée</translation>
    </message>
    <message>
        <source>Height of the encoded picture</source>
        <translation>Hauteur de l&apos;image encodée</translation>
    </message>
    <message>
        <source>Crop:</source>
        <translation>Recadrage&#xa0;:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>Tai&amp;lle&#xa0;:</translation>
    </message>
    <message>
        <source>once a source is chosen</source>
        <translation>une fois la source choisie</translation>
    </message>
    <message>
        <source>looking for black bars…</source>
        <translation>recherche des bandes noires…</translation>
    </message>
    <message>
        <source>stopped: looked for at the encode</source>
        <translation>arrêté&#xa0;: recherche à l&apos;encodage</translation>
    </message>
    <message>
        <source>The encode looks for black bars when it starts.</source>
        <translation>L&apos;encodage cherche les bandes noires à son démarrage.</translation>
    </message>
    <message>
        <source>not found: looked for again at the encode</source>
        <translation>non trouvé&#xa0;: nouvelle recherche à l&apos;encodage</translation>
    </message>
    <message>
        <source>The encode looks again when it starts.</source>
        <translation>L&apos;encodage cherche à nouveau à son démarrage.</translation>
    </message>
    <message>
        <source>No black bars were found.</source>
        <translation>Aucune bande noire n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>The black bars found on the source.</source>
        <translation>Les bandes noires trouvées sur la source.</translation>
    </message>
    <message>
        <source>left, top, right, bottom</source>
        <translation>gauche, haut, droite, bas</translation>
    </message>
    <message>
        <source>Pixels cut at the left, top, right and bottom (even numbers)</source>
        <translation>Pixels coupés à gauche, en haut, à droite et en bas (nombres pairs)</translation>
    </message>
    <message>
        <source>%1×%2</source>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>The size encoded: the source has no more lines</source>
        <translation>La taille encodée&#xa0;: la source n&apos;a pas plus de lignes</translation>
    </message>
    <message>
        <source>The size encoded</source>
        <translation>La taille encodée</translation>
    </message>
    <message>
        <source>%1. The source is %2×%3, an odd size that x264 cannot read in %4 colour: ffmpeg decodes it for x264 and cuts its odd side&apos;s last column or row.</source>
        <translation>%1. La source fait %2×%3, une taille impaire que x264 ne peut pas lire avec des couleurs en %4&#xa0;: ffmpeg la décode pour x264 et retire la dernière colonne ou ligne du côté impair.</translation>
    </message>
    <message>
        <source>%1. The source is %2×%3, an odd size: its odd side&apos;s last column or row is cut.</source>
        <translation>%1. La source fait %2×%3, une taille impaire&#xa0;: la dernière colonne ou ligne du côté impair est retirée.</translation>
    </message>
</context>
<context>
    <name>PictureSettings</name>
    <message>
        <source>The encode settings&apos; &quot;picture&quot; %1.</source>
        <translation>Dans les réglages d&apos;encodage, la clé «&#xa0;picture&#xa0;» %1.</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>doit être un objet</translation>
    </message>
    <message>
        <source>crop must have a &quot;mode&quot; of none, auto or custom</source>
        <translation>doit avoir un «&#xa0;mode&#xa0;» de crop valant none, auto ou custom</translation>
    </message>
    <message>
        <source>crop&apos;s &quot;%1&quot; must be a whole number from 0 to %2</source>
        <translation>doit avoir un «&#xa0;%1&#xa0;» de crop entier de 0 à %2</translation>
    </message>
    <message>
        <source>crop has no &quot;edges&quot;</source>
        <translation>n&apos;a pas d&apos;«&#xa0;edges&#xa0;» dans crop</translation>
    </message>
    <message>
        <source>crop&apos;s &quot;foundFor&quot; must be a file&apos;s identity, with an automatic crop</source>
        <translation>doit avoir dans crop un «&#xa0;foundFor&#xa0;» qui identifie un fichier, avec un recadrage automatique</translation>
    </message>
    <message>
        <source>scale&apos;s &quot;height&quot; must be a whole number from 2 to %1</source>
        <translation>doit avoir une «&#xa0;height&#xa0;» de scale entière de 2 à %1</translation>
    </message>
    <message>
        <source>scale&apos;s &quot;width&quot; and &quot;height&quot; must be whole numbers from 2 to %1</source>
        <translation>doit avoir une «&#xa0;width&#xa0;» et une «&#xa0;height&#xa0;» de scale entières de 2 à %1</translation>
    </message>
    <message>
        <source>scale must have a &quot;mode&quot; of source, lines or custom</source>
        <translation>doit avoir un «&#xa0;mode&#xa0;» de scale valant source, lines ou custom</translation>
    </message>
    <message>
        <source>deinterlace must have a &quot;mode&quot; of off, auto or on</source>
        <translation>doit avoir un «&#xa0;mode&#xa0;» de deinterlace valant off, auto ou on</translation>
    </message>
    <message>
        <source>deinterlace&apos;s &quot;found&quot; must be progressive, tff or bff, with the &quot;foundFor&quot; file&apos;s identity, when automatic</source>
        <translation>doit avoir dans deinterlace un «&#xa0;found&#xa0;» valant progressive, tff ou bff, avec l&apos;identité du fichier «&#xa0;foundFor&#xa0;», en mode automatique</translation>
    </message>
    <message>
        <source>burnSubtitles must hold a &quot;track&quot; (1 to 99) or a &quot;file&quot;</source>
        <translation>doit avoir dans burnSubtitles un «&#xa0;track&#xa0;» (1 à 99) ou un «&#xa0;file&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>the &quot;%1&quot; %2</source>
        <translation>la clé «&#xa0;%1&#xa0;» %2</translation>
    </message>
    <message>
        <source>must be from 0 to %1</source>
        <translation>doit être de 0 à %1</translation>
    </message>
    <message>
        <source>must read &quot;%1&quot;</source>
        <translation>doit indiquer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the &quot;format&quot; key does not say &quot;%1&quot;: this is not a Tessor preset</source>
        <translation>la clé «&#xa0;format&#xa0;» n&apos;indique pas «&#xa0;%1&#xa0;»&#xa0;: ce n&apos;est pas un préréglage Tessor</translation>
    </message>
    <message>
        <source>must be a whole number from 1</source>
        <translation>doit être un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>the &quot;version&quot; is %1, made by a newer Tessor; this one reads version %2. Update Tessor to use this preset</source>
        <translation>la clé «&#xa0;version&#xa0;» vaut %1, d&apos;un Tessor plus récent&#x202f;; celui-ci lit la version %2. Mettez Tessor à jour pour utiliser ce préréglage</translation>
    </message>
    <message>
        <source>must be a text that is not empty</source>
        <translation>doit être un texte non vide</translation>
    </message>
    <message>
        <source>must be &quot;mp4&quot; or &quot;mkv&quot;</source>
        <translation>doit valoir «&#xa0;mp4&#xa0;» ou «&#xa0;mkv&#xa0;»</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; key names a file; a preset holds none</source>
        <translation>la clé «&#xa0;%1&#xa0;» désigne un fichier&#x202f;; un préréglage n&apos;en contient aucun</translation>
    </message>
    <message>
        <source>The encode settings&apos; </source>
        <translation>Dans les réglages d&apos;encodage, la clé </translation>
    </message>
    <message>
        <source>the </source>
        <translation>la clé </translation>
    </message>
    <message>
        <source>The encode settings have</source>
        <translation>Les réglages d&apos;encodage ont</translation>
    </message>
    <message>
        <source>the preset has</source>
        <translation>le préréglage a</translation>
    </message>
    <message>
        <source>the file is damaged: it is not valid JSON (%1 at byte %2)</source>
        <translation>le fichier est endommagé&#xa0;: ce n&apos;est pas du JSON valide (%1 à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>the file is damaged: it holds no JSON object</source>
        <translation>le fichier est endommagé&#xa0;: il ne contient aucun objet JSON</translation>
    </message>
    <message>
        <source>must be 0 (constant quality) or 1 (bitrate)</source>
        <translation type="vanished">doit valoir 0 (qualité constante) ou 1 (débit)</translation>
    </message>
    <message>
        <source>must be a CRF from 0 to 51</source>
        <translation>doit être un CRF de 0 à 51</translation>
    </message>
    <message>
        <source>must be a bitrate from 1 to 1000000</source>
        <translation>doit être un débit de 1 à 1000000</translation>
    </message>
    <message>
        <source>names no x264 preset of the form</source>
        <translation>ne désigne aucun preset x264 du formulaire</translation>
    </message>
    <message>
        <source>names no tune of the form</source>
        <translation>ne désigne aucun tune du formulaire</translation>
    </message>
    <message>
        <source>must be 0, 1 or 2</source>
        <translation>doit valoir 0, 1 ou 2</translation>
    </message>
    <message>
        <source>must be a whole number from -6 to 6</source>
        <translation>doit être un nombre entier de -6 à 6</translation>
    </message>
    <message>
        <source>must be &quot;Off&quot; or a value up to 2 with six decimals</source>
        <translation>doit valoir «&#xa0;Off&#xa0;» ou une valeur jusqu&apos;à 2 avec six décimales</translation>
    </message>
    <message>
        <source>must be &quot;Off&quot; or a value up to 1 with six decimals</source>
        <translation>doit valoir «&#xa0;Off&#xa0;» ou une valeur jusqu&apos;à 1 avec six décimales</translation>
    </message>
    <message>
        <source>is false, but the deblocking values are not the tune&apos;s</source>
        <translation>vaut false, mais les valeurs de deblock ne sont pas celles du tune</translation>
    </message>
    <message>
        <source>is false, but the AQ strength is not the tune&apos;s</source>
        <translation>vaut false, mais la force de l&apos;AQ n&apos;est pas celle du tune</translation>
    </message>
    <message>
        <source>is false, but the psy values are not the tune&apos;s</source>
        <translation>vaut false, mais les valeurs psy ne sont pas celles du tune</translation>
    </message>
    <message>
        <source>must be a whole number from 1 to 65535</source>
        <translation>doit être un nombre entier de 1 à 65535</translation>
    </message>
    <message>
        <source>must be one line</source>
        <translation>doit tenir sur une ligne</translation>
    </message>
    <message>
        <source>is 10, which the Baseline level (&quot;level&quot; 2) cannot hold</source>
        <translation>vaut 10, ce que le niveau Baseline («&#xa0;level&#xa0;» 2) ne peut pas contenir</translation>
    </message>
    <message>
        <source>must be a whole number from 0 to 5</source>
        <translation>doit être un nombre entier de 0 à 5</translation>
    </message>
    <message>
        <source>and &quot;audioQualityTitle&quot; name no item of the audio quality menu</source>
        <translation>et la clé «&#xa0;audioQualityTitle&#xa0;» ne désignent aucun élément du menu de qualité audio</translation>
    </message>
    <message>
        <source>must be a size such as 700M or 4.7G</source>
        <translation>doit être une taille comme 700M ou 4.7G</translation>
    </message>
    <message>
        <source>must be an SSIM from 1 to 100 dB</source>
        <translation>doit être une SSIM de 1 à 100&#xa0;dB</translation>
    </message>
    <message>
        <source>must be 0 (constant quality), 1 (bitrate), 2 (target size) or 3 (target quality)</source>
        <translation>doit valoir 0 (qualité constante), 1 (débit), 2 (taille cible) ou 3 (qualité cible)</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>There is no preset named &quot;%1&quot;.</source>
        <translation>Il n&apos;existe aucun préréglage nommé «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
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
        <translation>Aperçu…</translation>
    </message>
    <message>
        <source>See a frame of the source as these settings encode it, with the bitrate a 2-second sample comes to (Ctrl+P)</source>
        <translation>Voir une image de la source telle que ces réglages l&apos;encodent, avec le débit d&apos;un extrait de 2 secondes (Ctrl+P)</translation>
    </message>
</context>
<context>
    <name>PreviewRun</name>
    <message>
        <source>exit status %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>A target size or quality is turned into a bitrate or CRF when the job starts; choose a CRF or a bitrate to see the frame.</source>
        <translation>Une taille ou une qualité cible devient un débit ou un CRF au démarrage de la tâche&#x202f;; choisissez un CRF ou un débit pour voir l&apos;image.</translation>
    </message>
    <message>
        <source>The preview&apos;s temporary folder could not be made: %1</source>
        <translation>Le dossier temporaire de l&apos;aperçu n&apos;a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tessor&apos;s ffmpeg helper is missing from its installation. Install Tessor again.</source>
        <translation>Le programme auxiliaire ffmpeg de Tessor manque dans son installation. Réinstallez Tessor.</translation>
    </message>
    <message>
        <source>The source has no frame at %1.</source>
        <translation>La source n&apos;a pas d&apos;image à %1.</translation>
    </message>
    <message>
        <source>ffmpeg could not read the source&apos;s frame at %1: %2</source>
        <translation>ffmpeg n&apos;a pas pu lire l&apos;image de la source à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>ffmpeg could not read the source before %1: %2</source>
        <translation>ffmpeg n&apos;a pas pu lire la source avant %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>ffmpeg could not read the encoded sample: %1</source>
        <translation>ffmpeg n&apos;a pas pu lire l&apos;extrait encodé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sample could not be encoded: %1</source>
        <translation>L&apos;extrait n&apos;a pas pu être encodé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The subtitles to burn in could not be read: %1</source>
        <translation>Les sous-titres à incruster n&apos;ont pas pu être lus&#xa0;: %1</translation>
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
        <translation>Extrait de %1 s&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1-second sample: %2 ≈ %3 for %4 of video</source>
        <translation>Extrait de %1 s&#xa0;: %2 ≈ %3 pour %4 de vidéo</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The moment of the source to look at: arrows move a second, Page Up and Page Down a tenth of the source, Home and End to its start and end</source>
        <translation>L&apos;instant de la source à examiner&#xa0;: les flèches avancent d&apos;une seconde, Page préc. et Page suiv. d&apos;un dixième de la source, Début et Fin vont à son début et à sa fin</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Position&#xa0;:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Encoded</source>
        <translation>Encodée</translation>
    </message>
    <message>
        <source>Source frame</source>
        <translation>Image source</translation>
    </message>
    <message>
        <source>Encoded frame</source>
        <translation>Image encodée</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>Show the source&apos;s picture in the encoded frame&apos;s place, cropped and sized as it, to see what the encode changes (Alt+C again to go back)</source>
        <translation>Afficher l&apos;image de la source à la place de l&apos;image encodée, recadrée et dimensionnée comme elle, pour voir ce que l&apos;encodage change (Alt+C à nouveau pour revenir)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Choose a source on the form first.</source>
        <translation>Choisissez d&apos;abord une source dans le formulaire.</translation>
    </message>
    <message>
        <source>A two-pass job&apos;s sample is encoded in both passes, the second with what the first found in these two seconds.</source>
        <translation>L&apos;extrait d&apos;une tâche en deux passes est encodé dans les deux passes, la seconde avec ce que la première a trouvé dans ces deux secondes.</translation>
    </message>
    <message>
        <source>The automatic crop has not been found yet: this frame is encoded uncropped.</source>
        <translation>Le recadrage automatique n&apos;a pas encore été trouvé&#xa0;: cette image est encodée sans recadrage.</translation>
    </message>
    <message>
        <source>Reading the source&apos;s frame…</source>
        <translation>Lecture de l&apos;image de la source…</translation>
    </message>
    <message>
        <source>Waiting for the source&apos;s frame…</source>
        <translation>En attente de l&apos;image de la source…</translation>
    </message>
    <message>
        <source>Encoding a 2-second sample with x264…</source>
        <translation>Encodage d&apos;un extrait de 2 secondes avec x264…</translation>
    </message>
    <message>
        <source>Decoding the encoded frame…</source>
        <translation>Décodage de l&apos;image encodée…</translation>
    </message>
    <message>
        <source>Source at %1: %2×%3</source>
        <translation>Source à %1&#xa0;: %2×%3</translation>
    </message>
    <message>
        <source>Encoded: %1×%2</source>
        <translation>Encodée&#xa0;: %1×%2</translation>
    </message>
    <message>
        <source>Source, as the encoded frame shows it (Compare)</source>
        <translation>Source, telle que l&apos;image encodée la montre (Comparer)</translation>
    </message>
    <message>
        <source>Reading the subtitles to burn in…</source>
        <translation>Lecture des sous-titres à incruster…</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Terminé&#x202f;!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>%1% Completed, Pass %2/%3</source>
        <translation>%1&#xa0;% effectués, passe %2/%3</translation>
    </message>
    <message>
        <source>FPS: %1</source>
        <translation>FPS&#xa0;: %1</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>Restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Paused at %1%, Pass %2/%3</source>
        <translation>En pause à %1&#xa0;%, passe %2/%3</translation>
    </message>
    <message>
        <source>Encode failed, Pass %1/%2</source>
        <translation>Échec de l&apos;encodage, passe %1/%2</translation>
    </message>
    <message>
        <source>Cancelled, Pass %1/%2</source>
        <translation>Annulé, passe %1/%2</translation>
    </message>
    <message>
        <source>Cancel the job (it asks first), or close the panel once the job has ended; Alt+C or Escape</source>
        <translation>Annuler la tâche (après confirmation), ou fermer le panneau une fois la tâche terminée&#x202f;; Alt+C ou Échap</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>tessor: Standard output could not be written (%1); the job is stopped.
</source>
        <translation>tessor&#xa0;: la sortie standard n&apos;a pas pu être écrite (%1)&#x202f;; la tâche est arrêtée.
</translation>
    </message>
    <message>
        <source>%1%  pass %2/%3</source>
        <translation>%1&#xa0;%  passe %2/%3</translation>
    </message>
    <message>
        <source>  %1 fps</source>
        <translation>  %1 fps</translation>
    </message>
    <message>
        <source>  eta %1</source>
        <translation>  reste %1</translation>
    </message>
    <message>
        <source>  est. size %1</source>
        <translation>  taille est. %1</translation>
    </message>
    <message>
        <source>  %1 % of the job</source>
        <translation>  %1&#xa0;% de la tâche</translation>
    </message>
    <message>
        <source>Converting the audio...
</source>
        <translation>Conversion de l&apos;audio...
</translation>
    </message>
    <message>
        <source>Done: %1
</source>
        <translation>Terminé&#xa0;: %1
</translation>
    </message>
    <message>
        <source>tessor: stopped by signal %1; nothing was written.</source>
        <translation>tessor&#xa0;: arrêté par le signal %1&#x202f;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 ko</translation>
    </message>
</context>
<context>
    <name>QualityLevels</name>
    <message>
        <source>Visually lossless</source>
        <translation>Visuellement sans perte</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Acceptable</source>
        <translation>Acceptable</translation>
    </message>
</context>
<context>
    <name>QueueCommand</name>
    <message>
        <source>tessor: Standard output could not be written (%1).
</source>
        <translation>tessor&#xa0;: la sortie standard n&apos;a pas pu être écrite (%1).
</translation>
    </message>
    <message>
        <source>tessor queue: %1
Try &apos;tessor queue --help&apos;.
</source>
        <translation>tessor queue&#xa0;: %1
Essayez «&#xa0;tessor queue --help&#xa0;».
</translation>
    </message>
    <message>
        <source>tessor: The saved queue could not be read
%1: %2.
</source>
        <translation>tessor&#xa0;: la file d&apos;attente enregistrée n&apos;a pas pu être lue
%1&#xa0;: %2.
</translation>
    </message>
    <message>
        <source>Tessor (process %1) is using the job queue, so it is left alone. Run the queue in Tessor&apos;s window, or quit Tessor and run this command again.</source>
        <translation>Tessor (processus %1) utilise la file d&apos;attente, elle n&apos;est donc pas touchée. Lancez la file dans la fenêtre de Tessor, ou quittez Tessor et relancez cette commande.</translation>
    </message>
    <message>
        <source>tessor: The saved queue could not be read
%1: %2.%3
</source>
        <translation>tessor&#xa0;: la file d&apos;attente enregistrée n&apos;a pas pu être lue
%1&#xa0;: %2.%3
</translation>
    </message>
    <message>
        <source> Tessor kept the file as %1.</source>
        <translation> Tessor a gardé le fichier sous le nom %1.</translation>
    </message>
    <message>
        <source>tessor: The queue could not be saved
%1: %2. The saved file was left as it was.
</source>
        <translation>tessor&#xa0;: la file d&apos;attente n&apos;a pas pu être enregistrée
%1&#xa0;: %2. Le fichier enregistré a été laissé tel quel.
</translation>
    </message>
    <message>
        <source> (pass %1/%2, %3%)</source>
        <translation> (passe %1/%2, %3&#xa0;%)</translation>
    </message>
    <message>
        <source>tessor: The queue is empty. Add jobs with &apos;tessor queue add&apos; or in Tessor&apos;s queue window.
</source>
        <translation>tessor&#xa0;: la file d&apos;attente est vide. Ajoutez des tâches avec «&#xa0;tessor queue add&#xa0;» ou dans la fenêtre de file d&apos;attente de Tessor.
</translation>
    </message>
    <message>
        <source>queue remove takes the number of one job, as queue list shows it.</source>
        <translation>queue remove prend le numéro d&apos;une tâche, tel que queue list l&apos;affiche.</translation>
    </message>
    <message>
        <source>tessor: There is no job %1 in the queue; tessor queue list shows their numbers.
</source>
        <translation>tessor&#xa0;: il n&apos;y a pas de tâche %1 dans la file d&apos;attente&#x202f;; tessor queue list affiche leurs numéros.
</translation>
    </message>
    <message>
        <source>Removed job %1: %2
</source>
        <translation>Tâche %1 retirée&#xa0;: %2
</translation>
    </message>
    <message>
        <source>queue clear takes --done: it removes the jobs that are done.</source>
        <translation>queue clear prend --done&#xa0;: il retire les tâches terminées.</translation>
    </message>
    <message>
        <source>Removed %1 done jobs; %2 left in the queue.
</source>
        <translation>Tâches terminées retirées&#xa0;: %1&#x202f;; il en reste %2 dans la file d&apos;attente.
</translation>
    </message>
    <message>
        <source>tessor queue add: %1
Try &apos;tessor queue add --help&apos;.
</source>
        <translation>tessor queue add&#xa0;: %1
Essayez «&#xa0;tessor queue add --help&#xa0;».
</translation>
    </message>
    <message>
        <source>tessor: warning: %1
</source>
        <translation>tessor&#xa0;: avertissement&#xa0;: %1
</translation>
    </message>
    <message>
        <source>queue run takes --json or --quiet, not &quot;%1&quot;.</source>
        <translation>queue run prend --json ou --quiet, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>tessor: %1 of the jobs in this run failed; tessor queue list shows each one&apos;s error.
</source>
        <translation>tessor&#xa0;: tâches en échec dans cette exécution&#xa0;: %1&#x202f;; tessor queue list affiche l&apos;erreur de chacune.
</translation>
    </message>
    <message>
        <source>queue export takes one folder for the jobs&apos; settings files, and --table.</source>
        <translation>queue export prend un dossier pour les fichiers de réglages des tâches, et --table.</translation>
    </message>
    <message>
        <source>tessor: Job %1 (%2) has a file outside the current folder. Run the export from a folder that holds the jobs&apos; sources, destinations and FOLDER.
</source>
        <translation>tessor&#xa0;: la tâche %1 (%2) a un fichier hors du dossier courant. Lancez l&apos;export depuis un dossier qui contient les sources et les destinations des tâches, ainsi que FOLDER.
</translation>
    </message>
    <message>
        <source>tessor: The folder %1 could not be made.
</source>
        <translation>tessor&#xa0;: le dossier %1 n&apos;a pas pu être créé.
</translation>
    </message>
    <message>
        <source>tessor: %1 could not be written: %2.
</source>
        <translation>tessor&#xa0;: %1 n&apos;a pas pu être écrit&#xa0;: %2.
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
        <translation>Utilisation&#xa0;: tessor queue list
              tessor queue add [options] SOURCE
              tessor queue remove N
              tessor queue clear --done
              tessor queue run [--json|--quiet]
              tessor queue export [--table] FOLDER
La file d&apos;attente enregistrée qu&apos;utilise la fenêtre.

  list     Une tâche par ligne&#xa0;: sa place, son état, sa source, sa destination,
           ses réglages et, pour une tâche échouée, la ligne d&apos;erreur de x264
           (champs séparés par des tabulations). Une file vide est signalée
           sur la sortie d&apos;erreur.
  add      Ajouter une tâche, avec les options de tessor encode
           (tessor queue add --help).
  remove   Retirer la tâche N (sa place dans list) de la file&#x202f;; aucun fichier
           n&apos;est touché.
  clear    Avec --done&#xa0;: retirer de la file toutes les tâches terminées.
  run      Exécuter les tâches en attente sans fenêtre, une à la fois, à partir
           du haut. Refusé tant que la fenêtre de Tessor détient la file.
  export   Écrire les réglages de chaque tâche en attente dans FOLDER et afficher
           une ligne «&#xa0;tessor encode --settings FILE&#xa0;» par tâche. Avec --table,
           une ligne par tâche à la place&#xa0;: le fichier de réglages, la source et
           la destination, séparés par des tabulations et relatifs au dossier
           courant (pour GNU parallel).

Code de sortie&#xa0;: 0 terminé&#x202f;; 1 une tâche a échoué ou la file n&apos;a pas pu être
utilisée&#x202f;; 2 mauvaise utilisation&#x202f;; 130 ou 143 arrêté par SIGINT ou SIGTERM (la
tâche en cours revient comme interrompue). Une sortie standard qui ne peut pas
être écrite termine la commande avec le code 1 (une tâche en cours est arrêtée
et revient comme interrompue).
</translation>
    </message>
    <message>
        <source>No queue command was given.</source>
        <translation>Aucune commande de file d&apos;attente n&apos;a été donnée.</translation>
    </message>
    <message>
        <source>queue list takes no arguments.</source>
        <translation>queue list ne prend aucun argument.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a queue command.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une commande de file d&apos;attente.</translation>
    </message>
</context>
<context>
    <name>QueueConflicts</name>
    <message>
        <source>job %1 (%2 → %3)</source>
        <translation>tâche %1 (%2 → %3)</translation>
    </message>
    <message>
        <source>Destination already queued</source>
        <translation>Destination déjà en file d&apos;attente</translation>
    </message>
    <message>
        <source>Queued %1 already writes this destination. Choose another destination, or remove that job from the queue.</source>
        <translation>La %1, en file d&apos;attente, écrit déjà cette destination. Choisissez une autre destination, ou retirez cette tâche de la file d&apos;attente.</translation>
    </message>
    <message>
        <source>Destination is a queued source</source>
        <translation>La destination est une source en file d&apos;attente</translation>
    </message>
    <message>
        <source>This destination is the source of queued %1, which would read it after this job had replaced it. Choose another destination.</source>
        <translation>Cette destination est la source de la %1, en file d&apos;attente, qui la lirait après que cette tâche l&apos;aurait remplacée. Choisissez une autre destination.</translation>
    </message>
</context>
<context>
    <name>QueueDocument</name>
    <message>
        <source>job %1: %2</source>
        <translation>tâche %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>champ inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>missing field &quot;%1&quot;</source>
        <translation>champ «&#xa0;%1&#xa0;» manquant</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; has the wrong type</source>
        <translation>le champ «&#xa0;%1&#xa0;» n&apos;a pas le bon type</translation>
    </message>
    <message>
        <source>empty id</source>
        <translation>identifiant vide</translation>
    </message>
    <message>
        <source>unknown state &quot;%1&quot;</source>
        <translation>état inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2)</source>
        <translation>JSON non valide (%1 à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>not a Tessor queue</source>
        <translation>pas une file d&apos;attente Tessor</translation>
    </message>
    <message>
        <source>no format version</source>
        <translation>pas de version de format</translation>
    </message>
    <message>
        <source>format version %1, this Tessor reads version %2</source>
        <translation>version de format %1, ce Tessor lit la version %2</translation>
    </message>
    <message>
        <source>no list of jobs</source>
        <translation>pas de liste de tâches</translation>
    </message>
    <message>
        <source>job %1: the id of an earlier job</source>
        <translation>tâche %1&#xa0;: l&apos;identifiant d&apos;une tâche précédente</translation>
    </message>
</context>
<context>
    <name>QueueEstimate</name>
    <message>
        <source>Only a waiting job can be estimated.</source>
        <translation>Seule une tâche en attente peut être estimée.</translation>
    </message>
</context>
<context>
    <name>QueueJob</name>
    <message>
        <source>The saved settings could not be read: %1</source>
        <translation>Les réglages enregistrés n&apos;ont pas pu être lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>The saved settings cannot be used: %1.</source>
        <translation>Les réglages enregistrés ne sont pas utilisables&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>QueueLock</name>
    <message>
        <source>The job queue is in use</source>
        <translation>La file d&apos;attente est occupée</translation>
    </message>
    <message>
        <source>A tessor queue command (process %1) is using the job queue. This window can still encode one file at a time; add jobs to the queue when the command has ended.</source>
        <translation>Une commande tessor queue (processus %1) utilise la file d&apos;attente. Cette fenêtre peut encore encoder un fichier à la fois&#x202f;; ajoutez des tâches à la file quand la commande sera terminée.</translation>
    </message>
    <message>
        <source>Another Tessor window (process %1) is using the job queue. This window can still encode one file at a time; add jobs to the queue in the other window.</source>
        <translation>Une autre fenêtre de Tessor (processus %1) utilise la file d&apos;attente. Cette fenêtre peut encore encoder un fichier à la fois&#x202f;; ajoutez des tâches à la file dans l&apos;autre fenêtre.</translation>
    </message>
    <message>
        <source>The folder %1, where Tessor keeps the job queue, does not exist and could not be created.</source>
        <translation>Le dossier %1, où Tessor garde la file d&apos;attente, n&apos;existe pas et n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1, where Tessor keeps the job queue, is a file, not a folder.</source>
        <translation>%1, où Tessor garde la file d&apos;attente, est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>The folder %1, where Tessor keeps the job queue, cannot be written to.</source>
        <translation>Le dossier %1, où Tessor garde la file d&apos;attente, n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The job queue cannot be saved</source>
        <translation>La file d&apos;attente ne peut pas être enregistrée</translation>
    </message>
    <message>
        <source> This window can still encode one file at a time. To use the queue, make the folder writable and start Tessor again.</source>
        <translation> Cette fenêtre peut encore encoder un fichier à la fois. Pour utiliser la file d&apos;attente, rendez le dossier accessible en écriture et relancez Tessor.</translation>
    </message>
</context>
<context>
    <name>QueuePreflight</name>
    <message>
        <source>The source file could not be found.</source>
        <translation>Le fichier source est introuvable.</translation>
    </message>
    <message>
        <source>Not encoded: the source changed after the job was added.</source>
        <translation>Encodage non lancé&#xa0;: la source a changé après l&apos;ajout de la tâche.</translation>
    </message>
    <message>
        <source>The destination is a folder.</source>
        <translation>La destination est un dossier.</translation>
    </message>
    <message>
        <source>Not overwritten: the destination appeared after the job was added.</source>
        <translation>Destination non remplacée&#xa0;: elle est apparue après l&apos;ajout de la tâche.</translation>
    </message>
</context>
<context>
    <name>QueueRunner</name>
    <message>
        <source>The saved queue could not be read</source>
        <translation>La file d&apos;attente enregistrée n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>%1: %2. Tessor moved the file, unchanged, to %3 and starts with an empty queue. To get those jobs back, quit Tessor, make that file readable and rename it to %4.</source>
        <translation>%1&#xa0;: %2. Tessor a déplacé le fichier, intact, vers %3 et démarre avec une file d&apos;attente vide. Pour récupérer ces tâches, quittez Tessor, rendez ce fichier lisible et renommez-le en %4.</translation>
    </message>
    <message>
        <source>Tessor kept the file as %1 and starts with an empty queue. What was wrong: %2.</source>
        <translation>Tessor a gardé le fichier sous le nom %1 et démarre avec une file d&apos;attente vide. Ce qui n&apos;allait pas&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: %2. Tessor could not move it aside either, so it leaves the file as it is and starts with an empty queue that is not saved: jobs added now are lost when Tessor quits. Make the file readable, or move it away, and start Tessor again.</source>
        <translation>%1&#xa0;: %2. Tessor n&apos;a pas pu non plus le mettre de côté&#x202f;; il laisse donc le fichier tel quel et démarre avec une file d&apos;attente vide qui n&apos;est pas enregistrée&#xa0;: les tâches ajoutées maintenant seront perdues à la fermeture de Tessor. Rendez le fichier lisible, ou déplacez-le, et relancez Tessor.</translation>
    </message>
    <message>
        <source>The job queue has not been opened yet.</source>
        <translation>La file d&apos;attente n&apos;a pas encore été ouverte.</translation>
    </message>
    <message>
        <source>The job queue is not available</source>
        <translation>La file d&apos;attente n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Confirm Changed Source</source>
        <translation>Confirmer la source modifiée</translation>
    </message>
    <message>
        <source>%1 changed after this job was added to the queue: it may be another video now. Do you want to encode it as it is now?</source>
        <translation>%1 a changé après l&apos;ajout de cette tâche à la file d&apos;attente&#xa0;: ce peut être une autre vidéo maintenant. Voulez-vous l&apos;encoder telle qu&apos;elle est maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>Confirm Overwrite</source>
        <translation>Confirmer le remplacement</translation>
    </message>
    <message>
        <source>%1 appeared after this job was added to the queue. Do you want to overwrite it?</source>
        <translation>%1 est apparu après l&apos;ajout de cette tâche à la file d&apos;attente. Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>The queue could not be saved</source>
        <translation>La file d&apos;attente n&apos;a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>%1: %2. The saved file was left as it was. Free some space on that disk or make the folder writable: the next change then saves the whole queue. Until a save succeeds, changes are lost if Tessor stops.</source>
        <translation>%1&#xa0;: %2. Le fichier enregistré a été laissé tel quel. Libérez de la place sur ce disque ou rendez le dossier accessible en écriture&#xa0;: la modification suivante enregistrera alors toute la file. Tant qu&apos;un enregistrement n&apos;a pas réussi, les modifications sont perdues si Tessor s&apos;arrête.</translation>
    </message>
    <message>
        <source>Queued jobs failed</source>
        <translation>Des tâches de la file d&apos;attente ont échoué</translation>
    </message>
    <message>
        <source>%1 of the jobs in this run failed. The queue window shows each one&apos;s error; Retry puts a job back in line.</source>
        <translation>Tâches en échec dans cette exécution&#xa0;: %1. La fenêtre de file d&apos;attente affiche l&apos;erreur de chacune&#x202f;; Réessayer remet une tâche en attente.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>the saved queue there could not be read, so Tessor does not write over it</source>
        <translation>la file d&apos;attente enregistrée à cet endroit n&apos;a pas pu être lue, donc Tessor ne l&apos;écrase pas</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>QueueTableModel</name>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>QueueWindow</name>
    <message>
        <source>Tessor — Queue</source>
        <translation>Tessor — File d&apos;attente</translation>
    </message>
    <message>
        <source>&amp;Start Queue</source>
        <translation>&amp;Lancer la file</translation>
    </message>
    <message>
        <source>Run the waiting jobs one after another, from the top</source>
        <translation>Exécuter les tâches en attente l&apos;une après l&apos;autre, à partir du haut</translation>
    </message>
    <message>
        <source>Sto&amp;p After This Job</source>
        <translation>Arrêter ens&amp;uite</translation>
    </message>
    <message>
        <source>Let the running job finish, then start no other</source>
        <translation>Laisser la tâche en cours se terminer, puis n&apos;en lancer aucune autre</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Stop the running job where it stands, to go on later</source>
        <translation>Arrêter la tâche en cours là où elle en est, pour la reprendre plus tard</translation>
    </message>
    <message>
        <source>What happens once the queue has run, after a minute in which it can be cancelled</source>
        <translation>Ce qui se passe une fois la file exécutée, après une minute pendant laquelle on peut l&apos;annuler</translation>
    </message>
    <message>
        <source>&amp;When done:</source>
        <translation>À la fi&amp;n&#xa0;:</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Run this job earlier</source>
        <translation>Exécuter cette tâche plus tôt</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Des&amp;cendre</translation>
    </message>
    <message>
        <source>Run this job later</source>
        <translation>Exécuter cette tâche plus tard</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Take this job out of the queue; no file is touched</source>
        <translation>Retirer cette tâche de la file d&apos;attente&#x202f;; aucun fichier n&apos;est touché</translation>
    </message>
    <message>
        <source>Re&amp;try</source>
        <translation>Réessa&amp;yer</translation>
    </message>
    <message>
        <source>Put a failed, cancelled or interrupted job back in line</source>
        <translation>Remettre en attente une tâche échouée, annulée ou interrompue</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Show the folder that holds this job&apos;s encoded file</source>
        <translation>Afficher le dossier qui contient le fichier encodé de cette tâche</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Mod&amp;ifier</translation>
    </message>
    <message>
        <source>Change this waiting job&apos;s files and settings on the form</source>
        <translation>Modifier les fichiers et les réglages de cette tâche en attente dans le formulaire</translation>
    </message>
    <message>
        <source>Watc&amp;h Folders…</source>
        <translation>&amp;Surveiller des dossiers…</translation>
    </message>
    <message>
        <source>Folders whose new videos become waiting jobs by themselves</source>
        <translation>Dossiers dont les nouvelles vidéos deviennent d&apos;elles-mêmes des tâches en attente</translation>
    </message>
    <message>
        <source>&amp;Jobs:</source>
        <translation>&amp;Tâches&#xa0;:</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Add &amp;Files…</source>
        <translation>&amp;Fichiers…</translation>
    </message>
    <message>
        <source>Add several videos as waiting jobs, each with the settings chosen beside; you can also drop files here</source>
        <translation>Ajouter plusieurs vidéos comme tâches en attente, chacune avec les réglages choisis à côté&#x202f;; vous pouvez aussi déposer des fichiers ici</translation>
    </message>
    <message>
        <source>The settings the added videos are encoded with</source>
        <translation>Les réglages avec lesquels les vidéos ajoutées sont encodées</translation>
    </message>
    <message>
        <source>Settings for added files</source>
        <translation>Réglages des fichiers ajoutés</translation>
    </message>
    <message>
        <source>Settings to choose from</source>
        <translation>Réglages au choix</translation>
    </message>
    <message>
        <source>&amp;New jobs use:</source>
        <translation>Ajouter a&amp;vec&#xa0;:</translation>
    </message>
    <message>
        <source>Add Fold&amp;er…</source>
        <translation>&amp;Dossier…</translation>
    </message>
    <message>
        <source>Add every video in a folder and its subfolders; the encoded files go into the same subfolders of a folder you choose</source>
        <translation>Ajouter toutes les vidéos d&apos;un dossier et de ses sous-dossiers&#x202f;; les fichiers encodés vont dans les mêmes sous-dossiers d&apos;un dossier que vous choisissez</translation>
    </message>
    <message>
        <source>Job details</source>
        <translation>Détails de la tâche</translation>
    </message>
    <message>
        <source>Select a job to see its state, files and settings in full.</source>
        <translation>Sélectionnez une tâche pour voir en entier son état, ses fichiers et ses réglages.</translation>
    </message>
    <message>
        <source>Detai&amp;ls:</source>
        <translation>Dét&amp;ails&#xa0;:</translation>
    </message>
    <message>
        <source>%1
Settings: %2
Source: %3
Destination: %4</source>
        <translation>%1
Réglages&#xa0;: %2
Source&#xa0;: %3
Destination&#xa0;: %4</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused, pass %1/%2, %3 %</source>
        <translation>En pause, passe %1/%2, %3&#xa0;%</translation>
    </message>
    <message>
        <source>Running, pass %1/%2, %3 %</source>
        <translation>En cours, passe %1/%2, %3&#xa0;%</translation>
    </message>
    <message>
        <source>, %1 % of the job</source>
        <translation>, %1&#xa0;% de la tâche</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source> (video only)</source>
        <translation> (vidéo seule)</translation>
    </message>
    <message>
        <source>R&amp;esume</source>
        <translation>R&amp;eprendre</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Dossier…</translation>
    </message>
    <message>
        <source>The job could not be paused</source>
        <translation>La tâche n&apos;a pas pu être mise en pause</translation>
    </message>
    <message>
        <source>No job of the queue is running at the moment, or Tessor could not stop its programs safely; the queue goes on.</source>
        <translation>Aucune tâche de la file d&apos;attente n&apos;est en cours pour le moment, ou Tessor n&apos;a pas pu arrêter ses programmes sans risque&#x202f;; la file continue.</translation>
    </message>
    <message>
        <source>The folder could not be opened</source>
        <translation>Le dossier n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>No program to show folders was found for %1. Open it with your file manager.</source>
        <translation>Aucun programme pour afficher les dossiers n&apos;a été trouvé pour %1. Ouvrez-le avec votre gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>The form&apos;s settings</source>
        <translation>Le formulaire</translation>
    </message>
    <message>
        <source>Looking for videos in %1…</source>
        <translation>Recherche de vidéos dans %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>No videos were found</source>
        <translation>Aucune vidéo n&apos;a été trouvée</translation>
    </message>
    <message>
        <source>%1 and its subfolders hold no files with a video&apos;s name (.mkv, .mp4, .mov...). Choose the folder that holds the videos.</source>
        <translation>%1 et ses sous-dossiers ne contiennent aucun fichier portant un nom de vidéo (.mkv, .mp4, .mov...). Choisissez le dossier qui contient les vidéos.</translation>
    </message>
    <message>
        <source>The files were not added</source>
        <translation>Les fichiers n&apos;ont pas été ajoutés</translation>
    </message>
    <message>
        <source>The preset could not be read: %1</source>
        <translation>Le préréglage n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>In %1, %2. Correct it, then add the files again.</source>
        <translation>Dans %1, %2. Corrigez-le, puis ajoutez à nouveau les fichiers.</translation>
    </message>
    <message>
        <source>the form&apos;s settings</source>
        <translation>les réglages du formulaire</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot;</source>
        <translation>le préréglage «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation>pas un fichier de cet ordinateur</translation>
    </message>
    <message>
        <source>the folder the encoded files go to; its files are not added</source>
        <translation>le dossier où vont les fichiers encodés&#x202f;; ses fichiers ne sont pas ajoutés</translation>
    </message>
    <message>
        <source>Reading the videos…</source>
        <translation>Lecture des vidéos…</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Reading %1 (%2 of %3)…</source>
        <translation>Lecture de %1 (%2 sur %3)…</translation>
    </message>
    <message>
        <source>Only %1 of the %2 added jobs are saved. %3: %4. The jobs not saved are lost when Tessor stops: free some space on that disk or make the folder writable (the next change then saves the whole queue), or export the queue to another disk when you quit.</source>
        <translation>Tâches ajoutées enregistrées&#xa0;: %1 sur %2 seulement. %3&#xa0;: %4. Les tâches non enregistrées seront perdues à l&apos;arrêt de Tessor&#xa0;: libérez de la place sur ce disque ou rendez le dossier accessible en écriture (la modification suivante enregistrera alors toute la file), ou exportez la file d&apos;attente vers un autre disque en quittant.</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>Rien à ajouter</translation>
    </message>
    <message>
        <source>Only video files on this computer can be added to the queue.</source>
        <translation>Seuls les fichiers vidéo de cet ordinateur peuvent être ajoutés à la file d&apos;attente.</translation>
    </message>
    <message>
        <source>Esti&amp;mate</source>
        <translation>&amp;Estimer</translation>
    </message>
    <message>
        <source>Estimate this waiting job&apos;s file size and encode time from short samples of its source, encoded as the job will encode them</source>
        <translation>Estimer la taille du fichier et la durée d&apos;encodage de cette tâche en attente d&apos;après de courts extraits de sa source, encodés comme la tâche les encodera</translation>
    </message>
    <message>
        <source>Sample encodes: %1 of %2. Press to stop.</source>
        <translation>Encodages d&apos;extraits&#xa0;: %1 sur %2. Appuyez pour arrêter.</translation>
    </message>
    <message>
        <source>The job could not be estimated</source>
        <translation>La tâche n&apos;a pas pu être estimée</translation>
    </message>
    <message>
        <source>Stop Esti&amp;mate</source>
        <translation>Arrêter l&apos;&amp;estimation</translation>
    </message>
    <message>
        <source>• %1/: %2</source>
        <extracomment>A folder left out: its name, and why</extracomment>
        <translation>• %1/&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RememberedPlaces</name>
    <message>
        <source>it could not be read (check its permissions)</source>
        <translation>il n&apos;a pas pu être lu (vérifiez ses droits d&apos;accès)</translation>
    </message>
    <message>
        <source>it is not a settings file Tessor can read</source>
        <translation>ce n&apos;est pas un fichier de réglages lisible par Tessor</translation>
    </message>
</context>
<context>
    <name>SampleEncode</name>
    <message>
        <source>No x264 command could be built for the sample.</source>
        <translation>Aucune commande x264 n&apos;a pu être construite pour l&apos;extrait.</translation>
    </message>
    <message>
        <source>x264 could not start: %1</source>
        <translation>x264 n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>x264 ended with status %1 on a sample.</source>
        <translation>x264 s&apos;est terminé avec le code %1 sur un extrait.</translation>
    </message>
</context>
<context>
    <name>SampleEstimation</name>
    <message>
        <source>%1 samples × up to %2 encodes</source>
        <translation>%1 extraits × jusqu&apos;à %2 encodages</translation>
    </message>
    <message>
        <source>The source&apos;s duration is not known, so its samples cannot be placed.</source>
        <translation>La durée de la source n&apos;est pas connue, ses extraits ne peuvent donc pas être placés.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size: give megabytes or gigabytes, such as 700M or 4.7G.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une taille&#xa0;: indiquez des mégaoctets ou des gigaoctets, par ex. 700M ou 4.7G.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an SSIM in dB, such as 20.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un SSIM en dB, par ex. 20.</translation>
    </message>
    <message>
        <source>The CRF range %1 to %2 is not one x264 takes: give two CRFs from 0 to 51, the lower first.</source>
        <translation>La plage de CRF de %1 à %2 n&apos;est pas acceptée par x264&#xa0;: donnez deux CRF de 0 à 51, le plus bas en premier.</translation>
    </message>
    <message>
        <source>Tessor has no folder for its temporary files: %1</source>
        <translation>Tessor n&apos;a pas de dossier pour ses fichiers temporaires&#xa0;: %1</translation>
    </message>
    <message>
        <source>A sample could not be encoded: %1</source>
        <translation>Un extrait n&apos;a pas pu être encodé&#xa0;: %1</translation>
    </message>
    <message>
        <source>x264 gave no SSIM for a sample.</source>
        <translation>x264 n&apos;a donné aucun SSIM pour un extrait.</translation>
    </message>
    <message>
        <source>A sample could not be measured: %1</source>
        <translation>Un extrait n&apos;a pas pu être mesuré&#xa0;: %1</translation>
    </message>
    <message>
        <source>No sample gave a frame.</source>
        <translation>Aucun extrait n&apos;a donné d&apos;image.</translation>
    </message>
    <message>
        <source>x264 did not say how many frames each sample has.</source>
        <translation>x264 n&apos;a pas indiqué combien d&apos;images compte chaque extrait.</translation>
    </message>
</context>
<context>
    <name>SampleMux</name>
    <message>
        <source>Tessor has no folder for its temporary files: %1</source>
        <translation>Tessor n&apos;a pas de dossier pour ses fichiers temporaires&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tessor&apos;s %1 helper is missing from its installation. Install Tessor again.</source>
        <translation>Le programme auxiliaire %1 de Tessor manque dans son installation. Réinstallez Tessor.</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 n&apos;a pas pu démarrer&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not measure a sample: %2</source>
        <translation>%1 n&apos;a pas pu mesurer un extrait&#xa0;: %2</translation>
    </message>
    <message>
        <source>ffprobe found no video in a muxed sample.</source>
        <translation type="vanished">ffprobe n&apos;a trouvé aucune vidéo dans un extrait multiplexé.</translation>
    </message>
    <message>
        <source>No video was found in a muxed sample.</source>
        <translation>Aucune vidéo n&apos;a été trouvée dans un extrait multiplexé.</translation>
    </message>
</context>
<context>
    <name>SampleRunner</name>
    <message>
        <source>Tessor&apos;s ffmpeg helper is missing from its installation. Install Tessor again.</source>
        <translation>Le programme auxiliaire ffmpeg de Tessor manque dans son installation. Réinstallez Tessor.</translation>
    </message>
    <message>
        <source>ffmpeg could not start: %1</source>
        <translation>ffmpeg n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>ffmpeg could not read the source&apos;s picture: %1</source>
        <translation>ffmpeg n&apos;a pas pu lire l&apos;image de la source&#xa0;: %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>code de sortie %1</translation>
    </message>
</context>
<context>
    <name>SettingsSummary</name>
    <message>
        <source>no audio</source>
        <translation>sans audio</translation>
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
        <translation>audio copié</translation>
    </message>
    <message>
        <source>audio mode %1</source>
        <translation>mode audio %1</translation>
    </message>
    <message>
        <source>CRF %1</source>
        <translation>CRF %1</translation>
    </message>
    <message>
        <source>%1 kbit/s, 2 passes</source>
        <translation>%1 kbit/s, 2 passes</translation>
    </message>
    <message>
        <source>extra: %1</source>
        <translation>options&#xa0;: %1</translation>
    </message>
    <message>
        <source>settings unreadable: %1</source>
        <translation>réglages illisibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Preset: %1 · %2</source>
        <translation>Préréglage&#xa0;: %1 · %2</translation>
    </message>
    <message>
        <source>crop auto</source>
        <translation>recadrage auto</translation>
    </message>
    <message>
        <source>crop %1</source>
        <extracomment>%1: the pixels cut at the left, top, right and bottom edges, as &quot;8,0,8,0&quot;</extracomment>
        <translation>recadrage %1</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>%1×%2</source>
        <extracomment>The picture&apos;s size asked for: width × height</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>audio tracks: %1</source>
        <extracomment>%1: a rule (&quot;all&quot;, &quot;none&quot;, &quot;first&quot;, or numbers and languages such as &quot;eng,jpn&quot;), kept as written</extracomment>
        <translation>pistes audio&#xa0;: %1</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>sous-titres&#xa0;: %1</translation>
    </message>
    <message>
        <source>no chapters</source>
        <translation>sans chapitres</translation>
    </message>
    <message>
        <source>size %1B, 2 passes</source>
        <translation>taille %1o, 2 passes</translation>
    </message>
    <message>
        <source>SSIM %1 dB, CRF %2-%3</source>
        <translation>SSIM %1&#xa0;dB, CRF %2-%3</translation>
    </message>
</context>
<context>
    <name>ShownNumbers</name>
    <message>
        <source>%1%</source>
        <extracomment>A percent; %1 is the number in the user&apos;s locale (some write &quot;12,5 %&quot;).</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>SizeEstimate</name>
    <message>
        <source>≈ %1 for %2</source>
        <translation>≈ %1 pour %2</translation>
    </message>
    <message>
        <source> (video only)</source>
        <translation> (vidéo seule)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 ko</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Encoding %1</source>
        <translation>Encodage de %1</translation>
    </message>
</context>
<context>
    <name>SliderLabelText</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>SourceChecks</name>
    <message>
        <source>Picture too small</source>
        <translation>Image trop petite</translation>
    </message>
    <message>
        <source>%1 is %2x%3 pixels. x264 needs a picture of at least 2x2 pixels; choose another source.</source>
        <translation>%1 fait %2x%3 pixels. x264 a besoin d&apos;une image d&apos;au moins 2x2 pixels&#x202f;; choisissez une autre source.</translation>
    </message>
    <message>
        <source>Odd picture size</source>
        <translation type="vanished">Taille d&apos;image impaire</translation>
    </message>
    <message>
        <source>%1 is %2x%3 pixels with %4 colour, which x264 cannot read at an odd size. Convert it to an even size first (for example with ffmpeg&apos;s crop filter), then choose the converted file.</source>
        <translation type="vanished">%1 fait %2x%3 pixels avec des couleurs en %4, ce que x264 ne peut pas lire à une taille impaire. Convertissez-le d&apos;abord à une taille paire (par exemple avec le filtre crop de ffmpeg), puis choisissez le fichier converti.</translation>
    </message>
    <message>
        <source>No video stream found</source>
        <translation>Aucun flux vidéo trouvé</translation>
    </message>
    <message>
        <source>No video stream was found in the file.</source>
        <translation>Aucun flux vidéo n&apos;a été trouvé dans le fichier.</translation>
    </message>
    <message>
        <source>No video size found</source>
        <translation>Aucune taille de vidéo trouvée</translation>
    </message>
    <message>
        <source>The size of the video stream could not be read.</source>
        <translation>La taille du flux vidéo n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>No audio stream found</source>
        <translation>Aucun flux audio trouvé</translation>
    </message>
    <message>
        <source>No audio stream was found in the file.</source>
        <translation>Aucun flux audio n&apos;a été trouvé dans le fichier.</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Step %1</source>
        <translation>Régler %1</translation>
    </message>
    <message>
        <source>Step %1 up</source>
        <translation>Augmenter %1</translation>
    </message>
    <message>
        <source>Step %1 down</source>
        <translation>Diminuer %1</translation>
    </message>
</context>
<context>
    <name>SubtitleExtraction</name>
    <message>
        <source>exit status %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>No file could be made for them in %1: %2</source>
        <translation>Aucun fichier n&apos;a pu être créé pour eux dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>ffmpeg could not copy subtitle track %1 out of the source: %2</source>
        <translation>ffmpeg n&apos;a pas pu copier la piste de sous-titres %1 hors de la source&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SystemPower</name>
    <message>
        <source>there is no system bus to reach logind</source>
        <translation>il n&apos;y a pas de bus système pour joindre logind</translation>
    </message>
    <message>
        <source>logind is not running on this system</source>
        <translation>logind ne fonctionne pas sur ce système</translation>
    </message>
    <message>
        <source>logind refused: %1</source>
        <translation>logind a refusé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TargetSize</name>
    <message>
        <source>The source&apos;s duration is not known, so no bitrate can make the file a given size. Choose a bitrate instead.</source>
        <translation>La durée de la source n&apos;est pas connue, aucun débit ne peut donc donner au fichier une taille précise. Choisissez plutôt un débit.</translation>
    </message>
    <message>
        <source>A file of %1 cannot be made: the audio alone takes %2 and the container %3. Choose at least %4.</source>
        <translation>Un fichier de %1 ne peut pas être créé&#xa0;: l&apos;audio seul prend %2 et le conteneur %3. Choisissez au moins %4.</translation>
    </message>
    <message>
        <source>A file of %1 leaves the video %2 kbit/s, under the %3 kbit/s below which any picture falls apart. Choose at least %4.</source>
        <translation>Un fichier de %1 laisse à la vidéo %2 kbit/s, sous les %3 kbit/s en dessous desquels toute image se désagrège. Choisissez au moins %4.</translation>
    </message>
</context>
<context>
    <name>TaskWrapper</name>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossible de lancer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TessorController</name>
    <message>
        <source>The video to encode; x264 reads it as its input file</source>
        <translation>La vidéo à encoder&#x202f;; x264 la lit comme fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <source>Choose the source video</source>
        <translation>Choisir la vidéo source</translation>
    </message>
    <message>
        <source>Choose source video…</source>
        <translation>Choisir la vidéo source…</translation>
    </message>
    <message>
        <source>Where the soundtrack comes from (--audiofile); empty means no audio</source>
        <translation>D&apos;où vient la bande-son (--audiofile)&#x202f;; vide signifie sans audio</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>C&amp;hoisir…</translation>
    </message>
    <message>
        <source>Choose a separate audio file</source>
        <translation>Choisir un fichier audio séparé</translation>
    </message>
    <message>
        <source>Choose audio source…</source>
        <translation>Choisir la source audio…</translation>
    </message>
    <message>
        <source>The file x264 writes (-o); it must end in .mkv or .mp4</source>
        <translation>Le fichier qu&apos;écrit x264 (-o)&#x202f;; il doit se terminer par .mkv ou .mp4</translation>
    </message>
    <message>
        <source>Ch&amp;oose…</source>
        <translation>Ch&amp;oisir…</translation>
    </message>
    <message>
        <source>Choose where to save the encoded file</source>
        <translation>Choisir où enregistrer le fichier encodé</translation>
    </message>
    <message>
        <source>Choose destination…</source>
        <translation>Choisir la destination…</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Source&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Audio source:</source>
        <translation>Source &amp;audio&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Destination&#xa0;:</translation>
    </message>
    <message>
        <source>MP&amp;4</source>
        <translation>MP&amp;4</translation>
    </message>
    <message>
        <source>Write an MP4 file (-o name.mp4)</source>
        <translation>Écrire un fichier MP4 (-o nom.mp4)</translation>
    </message>
    <message>
        <source>MK&amp;V</source>
        <translation>MK&amp;V</translation>
    </message>
    <message>
        <source>Write a Matroska file (-o name.mkv)</source>
        <translation>Écrire un fichier Matroska (-o nom.mkv)</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Conteneur&#xa0;:</translation>
    </message>
    <message>
        <source>Constant quality in one pass (--crf) or an average bitrate in two passes (--bitrate, --pass)</source>
        <translation>Qualité constante en une passe (--crf) ou débit moyen en deux passes (--bitrate, --pass)</translation>
    </message>
    <message>
        <source>Constant quality (CRF, one pass)</source>
        <translation>Qualité constante (CRF, 1 passe)</translation>
    </message>
    <message>
        <source>Average bitrate (two passes)</source>
        <translation>Débit moyen (2 passes)</translation>
    </message>
    <message>
        <source>&amp;Rate control:</source>
        <translation>Mode de d&amp;ébit&#xa0;:</translation>
    </message>
    <message>
        <source>Quantizer:</source>
        <translation>Quantificateur&#xa0;:</translation>
    </message>
    <message>
        <source>The value of --crf (0 to 51, lower is better) or of --bitrate (kbit/s)</source>
        <translation>La valeur de --crf (0 à 51, plus bas est meilleur) ou de --bitrate (kbit/s)</translation>
    </message>
    <message>
        <source>Step the rate value</source>
        <translation>Régler la valeur de qualité ou de débit</translation>
    </message>
    <message>
        <source>the rate value</source>
        <translation>la valeur de qualité ou de débit</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>kbit/s</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <source>--preset: slower presets give smaller files at the same quality</source>
        <translation>--preset&#xa0;: les presets plus lents donnent des fichiers plus petits à qualité égale</translation>
    </message>
    <message>
        <source>--tune: loads the tune&apos;s deblocking, AQ and psy values into Tuning</source>
        <translation>--tune&#xa0;: charge dans Réglages fins les valeurs de deblock, d&apos;AQ et psy du tune</translation>
    </message>
    <message>
        <source>&amp;Tune:</source>
        <translation>Tu&amp;ne&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Preset&#xa0;:</translation>
    </message>
    <message>
        <source>--level and --profile restrictions for older players</source>
        <translation>Restrictions --level et --profile pour les anciens lecteurs</translation>
    </message>
    <message>
        <source>No restriction</source>
        <translation>Aucune restriction</translation>
    </message>
    <message>
        <source>Level 4.1 (Blu-ray, most TVs)</source>
        <translation>Niveau 4.1 (Blu-ray, TV)</translation>
    </message>
    <message>
        <source>Baseline, level 3.0 (old phones)</source>
        <translation>Baseline 3.0 (vieux mobiles)</translation>
    </message>
    <message>
        <source>Compati&amp;bility:</source>
        <translation>Compati&amp;bilité&#xa0;:</translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation>Profondeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Keyframes only</source>
        <translation>Ima&amp;ges clés seules</translation>
    </message>
    <message>
        <source>--keyint 1: every frame is a keyframe (for editing)</source>
        <translation>--keyint 1&#xa0;: chaque image est une image clé (pour le montage)</translation>
    </message>
    <message>
        <source>Qualit&amp;y statistics</source>
        <translation>Anal&amp;yse qualité</translation>
    </message>
    <message>
        <source>--psnr --ssim: report PSNR and SSIM at the end</source>
        <translation>--psnr --ssim&#xa0;: indiquer le PSNR et le SSIM à la fin</translation>
    </message>
    <message>
        <source>Further x264 options, separated by single spaces (e.g. --ref 4)</source>
        <translation>Autres options de x264, séparées par des espaces simples (par ex. --ref 4)</translation>
    </message>
    <message>
        <source>e.g. --ref 4 --bframes 5</source>
        <translation>par ex. --ref 4 --bframes 5</translation>
    </message>
    <message>
        <source>E&amp;xtra options:</source>
        <translation>Options x&amp;264&#xa0;:</translation>
    </message>
    <message>
        <source>--filter: deblocking strength (alpha)</source>
        <translation>--filter&#xa0;: force du filtre de deblock (alpha)</translation>
    </message>
    <message>
        <source>Deblock stre&amp;ngth:</source>
        <translation>Deblock, fo&amp;rce&#xa0;:</translation>
    </message>
    <message>
        <source>--filter: deblocking threshold (beta)</source>
        <translation>--filter&#xa0;: seuil du filtre de deblock (bêta)</translation>
    </message>
    <message>
        <source>Deb&amp;lock threshold:</source>
        <translation>Debloc&amp;k, seuil&#xa0;:</translation>
    </message>
    <message>
        <source>--aq-strength: adaptive quantization strength; Off is --aq-mode 0</source>
        <translation>--aq-strength&#xa0;: force de la quantification adaptative&#x202f;; Désactivé correspond à --aq-mode 0</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>--aq-mode 2 --aq-strength 1: automatic variance AQ</source>
        <translation>--aq-mode 2 --aq-strength 1&#xa0;: AQ automatique par variance</translation>
    </message>
    <message>
        <source>Automatic AQ strength</source>
        <translation>Force d&apos;AQ automatique</translation>
    </message>
    <message>
        <source>AQ stren&amp;gth:</source>
        <translation>Force de l&apos;A&amp;Q&#xa0;:</translation>
    </message>
    <message>
        <source>--psy-rd: psychovisual rate-distortion strength</source>
        <translation>--psy-rd&#xa0;: force du rate-distortion psychovisuel</translation>
    </message>
    <message>
        <source>Psy-RD:</source>
        <translation>Psy-RD&#xa0;:</translation>
    </message>
    <message>
        <source>--psy-rd: psychovisual trellis strength (second value)</source>
        <translation>--psy-rd&#xa0;: force du trellis psychovisuel (seconde valeur)</translation>
    </message>
    <message>
        <source>Psy-trellis:</source>
        <translation>Psy-trellis&#xa0;:</translation>
    </message>
    <message>
        <source>Fade compensation has no effect with this encoder: x264&apos;s weighted prediction (--weightp, on by default in most presets) handles fades.</source>
        <translation>La compensation des fondus n&apos;a aucun effet avec cet encodeur&#xa0;: la prédiction pondérée de x264 (--weightp, active par défaut dans la plupart des presets) gère les fondus.</translation>
    </message>
    <message>
        <source>&amp;Fade compensation:</source>
        <translation>Fondus&#xa0;:</translation>
    </message>
    <message>
        <source>--sar: horizontal term</source>
        <translation>--sar&#xa0;: terme horizontal</translation>
    </message>
    <message>
        <source>--sar: vertical term</source>
        <translation>--sar&#xa0;: terme vertical</translation>
    </message>
    <message>
        <source>Sample aspect, horizontal term</source>
        <translation>Aspect des pixels, terme horizontal</translation>
    </message>
    <message>
        <source>Sample aspect, vertical term</source>
        <translation>Aspect des pixels, terme vertical</translation>
    </message>
    <message>
        <source>Step the horizontal term</source>
        <translation>Régler le terme horizontal</translation>
    </message>
    <message>
        <source>Step the vertical term</source>
        <translation>Régler le terme vertical</translation>
    </message>
    <message>
        <source>the horizontal term</source>
        <translation>le terme horizontal</translation>
    </message>
    <message>
        <source>the vertical term</source>
        <translation>le terme vertical</translation>
    </message>
    <message>
        <source>Compute --sar from the source size for this display aspect ratio</source>
        <translation>Calculer --sar à partir de la taille de la source pour ce format d&apos;affichage</translation>
    </message>
    <message>
        <source>Sample aspect for a display shape</source>
        <translation>Aspect des pixels pour une forme d&apos;affichage</translation>
    </message>
    <message>
        <source>Square pixels</source>
        <translation>Pixels carrés</translation>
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
        <translation>Format 1.78:1</translation>
    </message>
    <message>
        <source>Display 2.35:1</source>
        <translation>Format 2.35:1</translation>
    </message>
    <message>
        <source>Display 1:1</source>
        <translation>Format 1:1</translation>
    </message>
    <message>
        <source>Sa&amp;mple aspect:</source>
        <translation type="vanished">Pi&amp;xels (SAR)&#xa0;:</translation>
    </message>
    <message>
        <source>--acodec: how the soundtrack is written into the destination</source>
        <translation>--acodec&#xa0;: la façon dont la bande-son est écrite dans la destination</translation>
    </message>
    <message>
        <source>AAC, by quality</source>
        <translation>AAC, par qualité</translation>
    </message>
    <message>
        <source>AAC, by bitrate</source>
        <translation>AAC, par débit</translation>
    </message>
    <message>
        <source>MP3, by quality</source>
        <translation>MP3, par qualité</translation>
    </message>
    <message>
        <source>MP3, by bitrate</source>
        <translation>MP3, par débit</translation>
    </message>
    <message>
        <source>Apple Lossless (ALAC)</source>
        <translation>ALAC (sans perte)</translation>
    </message>
    <message>
        <source>Copy unchanged</source>
        <translation>Copie directe</translation>
    </message>
    <message>
        <source>Aud&amp;io:</source>
        <translation>A&amp;udio&#xa0;:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>--aquality (MP3 VBR quality) or --abitrate (kbit/s); AAC is made before encoding</source>
        <translation>--aquality (qualité VBR du MP3) ou --abitrate (kbit/s)&#x202f;; l&apos;AAC est créé avant l&apos;encodage</translation>
    </message>
    <message>
        <source>Q&amp;ueue (%1)</source>
        <translation>&amp;File (%1)</translation>
    </message>
    <message>
        <source>Choose a source, set the options, then press Encode.</source>
        <translation>Choisissez une source, réglez les options, puis cliquez sur Encoder.</translation>
    </message>
    <message>
        <source>O&amp;wn Presets</source>
        <translation>&amp;Mes préréglages</translation>
    </message>
    <message>
        <source>Presets you keep: apply one to the form, save the form as one, import or export them as files</source>
        <translation>Les préréglages que vous gardez&#xa0;: en appliquer un au formulaire, enregistrer le formulaire comme préréglage, les importer ou les exporter sous forme de fichiers</translation>
    </message>
    <message>
        <source>Own presets</source>
        <translation>Mes préréglages</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Réglages fins</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="vanished">Audio</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Encoder</translation>
    </message>
    <message>
        <source>Check the files and start x264</source>
        <translation>Vérifier les fichiers et lancer x264</translation>
    </message>
    <message>
        <source>Add to &amp;Queue</source>
        <translation>A&amp;jouter à la file</translation>
    </message>
    <message>
        <source>Check the files and put this encode in the queue; the form stays as it is for the next one</source>
        <translation>Vérifier les fichiers et mettre cet encodage dans la file d&apos;attente&#x202f;; le formulaire reste tel quel pour le suivant</translation>
    </message>
    <message>
        <source>Q&amp;ueue</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Show the queue of waiting jobs</source>
        <translation>Afficher la file des tâches en attente</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Débit audio</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>Qualité audio</translation>
    </message>
    <message>
        <source>Confirm Overwrite</source>
        <translation>Confirmer le remplacement</translation>
    </message>
    <message>
        <source>No valid bitrate</source>
        <translation>Aucun débit valide</translation>
    </message>
    <message>
        <source>No valid quantizer</source>
        <translation>Aucun quantificateur valide</translation>
    </message>
    <message>
        <source>The bitrate is a whole number of kbit/s from 1 to 1000000. Enter one and try again.</source>
        <translation>Le débit est un nombre entier de kbit/s de 1 à 1000000. Saisissez-en un et réessayez.</translation>
    </message>
    <message>
        <source>The quantizer (the constant rate factor) is a number from 0 to 51; lower is better, 18 to 28 is usual. Enter one and try again.</source>
        <translation>Le quantificateur (le facteur de débit constant) est un nombre de 0 à 51&#x202f;; plus bas est meilleur, 18 à 28 est courant. Saisissez-en un et réessayez.</translation>
    </message>
    <message>
        <source>No valid sample aspect ratio</source>
        <translation>Aucun rapport d&apos;aspect des pixels valide</translation>
    </message>
    <message>
        <source>Both terms of the sample aspect ratio are whole numbers from 1 to 65535 (1:1 for square pixels). Enter them and try again.</source>
        <translation>Les deux termes du rapport d&apos;aspect des pixels sont des nombres entiers de 1 à 65535 (1:1 pour des pixels carrés). Saisissez-les et réessayez.</translation>
    </message>
    <message>
        <source>Quit Tessor?</source>
        <translation>Quitter Tessor&#x202f;?</translation>
    </message>
    <message>
        <source>A job is paused. Quitting stops it for good, and its file is not made. Quit anyway?</source>
        <translation>Une tâche est en pause. Quitter l&apos;arrête définitivement, et son fichier n&apos;est pas créé. Quitter quand même&#x202f;?</translation>
    </message>
    <message>
        <source>A job is running. Quitting stops it, and its file is not made. Quit anyway?</source>
        <translation>Une tâche est en cours. Quitter l&apos;arrête, et son fichier n&apos;est pas créé. Quitter quand même&#x202f;?</translation>
    </message>
    <message>
        <source>Destination file exists. Do you want to overwrite?</source>
        <translation>Le fichier de destination existe. Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Derniers réglages</translation>
    </message>
    <message>
        <source>The preset cannot be applied</source>
        <translation>Le préréglage ne peut pas être appliqué</translation>
    </message>
    <message>
        <source>In the preset &quot;%1&quot;, %2. The form was not changed.</source>
        <translation>Dans le préréglage «&#xa0;%1&#xa0;», %2. Le formulaire n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>No preset chosen</source>
        <translation>Aucun préréglage choisi</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Choisi&#xa0;: %1</translation>
    </message>
    <message>
        <source>The preset could not be read</source>
        <translation>Le préréglage n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source> The form was not changed.</source>
        <translation> Le formulaire n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The preset was not saved</source>
        <translation>Le préréglage n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>On the form, %1. Correct it, then save again.</source>
        <translation>Dans le formulaire, %1. Corrigez-le, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nom du préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>The preset needs a name</source>
        <translation>Le préréglage doit avoir un nom</translation>
    </message>
    <message>
        <source>Type a name for the preset, then try again.</source>
        <translation>Saisissez un nom pour le préréglage, puis réessayez.</translation>
    </message>
    <message>
        <source>That name is taken</source>
        <translation>Ce nom est déjà pris</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is kept for the settings of the last job Tessor started. Choose another name.</source>
        <translation>«&#xa0;%1&#xa0;» est réservé aux réglages de la dernière tâche lancée par Tessor. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Replace the preset?</source>
        <translation>Remplacer le préréglage&#x202f;?</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists. Do you want to replace it?</source>
        <translation>Un préréglage nommé «&#xa0;%1&#xa0;» existe. Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The preset was not updated</source>
        <translation>Le préréglage n&apos;a pas été mis à jour</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>The preset was not renamed</source>
        <translation>Le préréglage n&apos;a pas été renommé</translation>
    </message>
    <message>
        <source>Delete the preset?</source>
        <translation>Supprimer le préréglage&#x202f;?</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; will be deleted. The form keeps its settings.</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» va être supprimé. Le formulaire garde ses réglages.</translation>
    </message>
    <message>
        <source>The preset was not deleted</source>
        <translation>Le préréglage n&apos;a pas été supprimé</translation>
    </message>
    <message>
        <source>The preset could not be imported</source>
        <translation>Le préréglage n&apos;a pas pu être importé</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed.</source>
        <translation>%1&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; passes these options to x264 as they stand:

%2

Import it only if you trust where it came from.</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» transmet ces options à x264 telles quelles&#xa0;:

%2

Importez-le seulement si vous faites confiance à sa provenance.</translation>
    </message>
    <message>
        <source>They are %1 characters long; Show Details… shows them.</source>
        <translation>Elles font %1 caractères&#x202f;; Montrer les détails... les affiche.</translation>
    </message>
    <message>
        <source>
… and %1 more characters.</source>
        <translation>
… et %1 caractères de plus.</translation>
    </message>
    <message>
        <source>Import a preset with extra options?</source>
        <translation>Importer un préréglage avec des options x264 supplémentaires&#x202f;?</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists. Do you want to replace it with the imported one?</source>
        <translation>Un préréglage nommé «&#xa0;%1&#xa0;» existe. Voulez-vous le remplacer par celui importé&#x202f;?</translation>
    </message>
    <message>
        <source>The preset was not exported</source>
        <translation>Le préréglage n&apos;a pas été exporté</translation>
    </message>
    <message>
        <source>The setting was not saved</source>
        <translation>Le réglage n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>%1 Tessor starts as before.</source>
        <translation>%1 Tessor démarre comme avant.</translation>
    </message>
    <message>
        <source>The &quot;Last used&quot; preset was kept as it was: in the job&apos;s settings, %1</source>
        <translation>Le préréglage «&#xa0;Derniers réglages&#xa0;» a été gardé tel quel&#xa0;: dans les réglages de la tâche, %1</translation>
    </message>
    <message>
        <source>The &quot;Last used&quot; preset could not be written: %1</source>
        <translation>Le préréglage «&#xa0;Derniers réglages&#xa0;» n&apos;a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>No presets yet</source>
        <translation>Aucun préréglage pour l&apos;instant</translation>
    </message>
    <message>
        <source>Unreadable preset file: %1</source>
        <translation>Fichier de préréglage illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Enregistrer sous…</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Start With &amp;Last Used Settings</source>
        <translation>Démarrer avec les &amp;derniers réglages</translation>
    </message>
    <message>
        <source>The job queue is not available</source>
        <translation>La file d&apos;attente n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>The size of the video at this bitrate. The audio of this mode has no size known beforehand and is not counted.</source>
        <translation>La taille de la vidéo à ce débit. L&apos;audio de ce mode n&apos;a pas de taille connue à l&apos;avance et n&apos;est pas compté.</translation>
    </message>
    <message>
        <source>The size of the file at this bitrate, its audio included</source>
        <translation>La taille du fichier à ce débit, audio compris</translation>
    </message>
    <message>
        <source>Target size (two passes)</source>
        <translation>Taille cible (2 passes)</translation>
    </message>
    <message>
        <source>Target quality (SSIM)</source>
        <translation>Qualité cible (SSIM)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille cible&#xa0;:</translation>
    </message>
    <message>
        <source>SSIM (dB):</source>
        <translation>SSIM (dB)&#xa0;:</translation>
    </message>
    <message>
        <source>Sample aspect:</source>
        <translation>Pixels (SAR)&#xa0;:</translation>
    </message>
    <message>
        <source>O&amp;wn Presets: %1</source>
        <extracomment>The presets button with the preset chosen; its key as in &quot;O&amp;wn Presets&quot;</extracomment>
        <translation>&amp;Mes préréglages&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>&quot;%1&quot; is neither a track number (1, 2, ...) nor a language (eng, fra, ...)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un numéro de piste (1, 2, ...) ni une langue (eng, fra, ...)</translation>
    </message>
</context>
<context>
    <name>TrackFacts</name>
    <message>
        <source>No program named ffprobe was found on the PATH; install ffmpeg.</source>
        <translation>Aucun programme nommé ffprobe n&apos;a été trouvé dans le PATH&#x202f;; installez ffmpeg.</translation>
    </message>
    <message>
        <source>ffprobe could not read &quot;%1&quot;.</source>
        <translation>ffprobe n&apos;a pas pu lire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>image</translation>
    </message>
    <message>
        <source>no language</source>
        <translation>sans langue</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>forcé</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titre&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Chapters: %1</source>
        <translation>Chapitres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Audio tracks: %1</source>
        <translation>Pistes audio&#xa0;: %1</translation>
    </message>
    <message>
        <source>Subtitle tracks: %1</source>
        <translation>Pistes de sous-titres&#xa0;: %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A track&apos;s title, in the quotation marks of the language</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TrackOptions</name>
    <message>
        <source>%1 takes all, none, first, or track numbers and languages separated by commas: %2.</source>
        <translation>%1 prend all, none, first, ou des numéros de piste et des langues séparés par des virgules&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The source %1 could not be found.</source>
        <translation>La source %1 est introuvable.</translation>
    </message>
</context>
<context>
    <name>TracksDialog</name>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source> (left out of an .mp4)</source>
        <translation> (absent d&apos;un .mp4)</translation>
    </message>
    <message>
        <source>Choose a source to see its tracks.</source>
        <translation>Choisissez une source pour voir ses pistes.</translation>
    </message>
    <message>
        <source>The source has no audio track.</source>
        <translation>La source n&apos;a aucune piste audio.</translation>
    </message>
    <message>
        <source>The source has no subtitle track.</source>
        <translation>La source n&apos;a aucune piste de sous-titres.</translation>
    </message>
    <message>
        <source>all, none, first, or track numbers and languages separated by commas (2, eng,jpn); a preset keeps this rule</source>
        <translation>all, none, first, ou des numéros de piste et des langues séparés par des virgules (2, eng,jpn)&#x202f;; un préréglage garde cette règle</translation>
    </message>
    <message>
        <source>&amp;Rule:</source>
        <translation>&amp;Règle&#xa0;:</translation>
    </message>
    <message>
        <source>Ru&amp;le:</source>
        <translation>Règ&amp;le&#xa0;:</translation>
    </message>
    <message>
        <source>Audio tracks (each in the form&apos;s audio mode)</source>
        <translation>Pistes audio (chacune dans le mode audio du formulaire)</translation>
    </message>
    <message>
        <source>Keep all &amp;audio tracks</source>
        <translation>Garder toutes les pistes &amp;audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Keep all &amp;subtitles</source>
        <translation>Garder tous les &amp;sous-titres</translation>
    </message>
    <message numerus="yes">
        <source>Keep the &amp;chapters (%n in the source)</source>
        <translation>
            <numerusform>Garder les &amp;chapitres (%n dans la source)</numerusform>
            <numerusform>Garder les &amp;chapitres (%n dans la source)</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the &amp;chapters</source>
        <translation>Garder les &amp;chapitres</translation>
    </message>
    <message>
        <source>The title, and each kept track&apos;s language, title and default and forced flags, always come along.</source>
        <translation>Le titre, et la langue, le titre et les indicateurs «&#xa0;par défaut&#xa0;» et «&#xa0;forcé&#xa0;» de chaque piste gardée, sont toujours repris.</translation>
    </message>
</context>
<context>
    <name>TracksSection</name>
    <message>
        <source>Ad&amp;just Tracks…</source>
        <translation>P&amp;istes…</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>chapitres</translation>
    </message>
    <message>
        <source>no chapters</source>
        <translation>sans chapitres</translation>
    </message>
    <message>
        <source>Keeps audio: %1, subtitles: %2, %3</source>
        <translation>Garde&#xa0;: audio %1, sous-titres %2, %3</translation>
    </message>
    <message>
        <source>Keeps %1 of %2 audio, %3 of %4 subtitles, %5</source>
        <translation>Garde %1 sur %2 pistes audio, %3 sur %4 pistes de sous-titres, %5</translation>
    </message>
    <message>
        <source>no chapters in the source</source>
        <translation>pas de chapitres dans la source</translation>
    </message>
    <message>
        <source>Which audio tracks, subtitles and chapters of the source the file keeps (Ctrl+T). %1.</source>
        <translation>Quelles pistes audio, quels sous-titres et chapitres de la source le fichier garde (Ctrl+T). %1.</translation>
    </message>
</context>
<context>
    <name>TuneTitles</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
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
        <translation>La file d&apos;attente n&apos;est pas enregistrée</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Export Queue…</source>
        <translation>Exporter la file…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>%1 jobs in the queue are not in its saved file</source>
        <translation>%1 tâches de la file d&apos;attente ne sont pas dans son fichier enregistré</translation>
    </message>
    <message>
        <source>One job in the queue is not in its saved file</source>
        <translation>Une tâche de la file d&apos;attente n&apos;est pas dans son fichier enregistré</translation>
    </message>
    <message>
        <source>The latest changes to the queue are not in its saved file</source>
        <translation>Les dernières modifications de la file d&apos;attente ne sont pas dans son fichier enregistré</translation>
    </message>
    <message>
        <source>The queue was not exported</source>
        <translation>La file d&apos;attente n&apos;a pas été exportée</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Choose another place.</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2. Choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>The queue was exported</source>
        <translation>La file d&apos;attente a été exportée</translation>
    </message>
    <message>
        <source>It is in %1. To take those jobs up again, quit Tessor, put that file in place of %2, and start Tessor.</source>
        <translation>Elle se trouve dans %1. Pour reprendre ces tâches, quittez Tessor, mettez ce fichier à la place de %2, et relancez Tessor.</translation>
    </message>
    <message>
        <source>%1. What is not saved is lost if Tessor quits now. Export the queue to a file on another disk, or go back and free some space first.</source>
        <translation>%1. Ce qui n&apos;est pas enregistré sera perdu si Tessor quitte maintenant. Exportez la file d&apos;attente vers un fichier sur un autre disque, ou revenez en arrière et libérez d&apos;abord de la place.</translation>
    </message>
    <message>
        <source>%1. Tessor was told to end, so what is not saved is lost.</source>
        <translation>%1. Tessor a reçu l&apos;ordre de se terminer&#x202f;; ce qui n&apos;est pas enregistré est donc perdu.</translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <translation>%1 (%2&#xa0;: %3)</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>tessor watch: %1
Try &apos;tessor watch --help&apos;.
</source>
        <translation>tessor watch&#xa0;: %1
Essayez «&#xa0;tessor watch --help&#xa0;».
</translation>
    </message>
    <message>
        <source>The queue could not be saved: %1. Free some space in the data folder.</source>
        <translation>La file d&apos;attente n&apos;a pas pu être enregistrée&#xa0;: %1. Libérez de la place dans le dossier de données.</translation>
    </message>
    <message>
        <source>with subfolders</source>
        <translation>avec sous-dossiers</translation>
    </message>
    <message>
        <source>this folder only</source>
        <translation>ce dossier seulement</translation>
    </message>
    <message>
        <source>starts the queue</source>
        <translation>lance la file</translation>
    </message>
    <message>
        <source>jobs wait</source>
        <translation>les tâches attendent</translation>
    </message>
    <message>
        <source>settle %1 s</source>
        <translation>stabilisation %1 s</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a preset Tessor can use: %2.</source>
        <translation>%1 n&apos;est pas un préréglage utilisable par Tessor&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>il ne contient aucun objet JSON</translation>
    </message>
    <message>
        <source>%1 is not a settings record: %2</source>
        <translation>%1 n&apos;est pas une fiche de réglages&#xa0;: %2</translation>
    </message>
    <message>
        <source>--to takes the folder the encoded files go to.</source>
        <translation>--to prend le dossier où vont les fichiers encodés.</translation>
    </message>
    <message>
        <source>--settings takes a preset or settings file.</source>
        <translation>--settings prend un fichier de préréglage ou de réglages.</translation>
    </message>
    <message>
        <source>--settle takes a whole number of seconds from 1 to %1.</source>
        <translation>--settle prend un nombre entier de secondes de 1 à %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of watch add.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une option de watch add.</translation>
    </message>
    <message>
        <source>watch add takes one folder.</source>
        <translation>watch add prend un seul dossier.</translation>
    </message>
    <message>
        <source>watch add takes a FOLDER and --to DESTFOLDER.</source>
        <translation>watch add prend un FOLDER et --to DESTFOLDER.</translation>
    </message>
    <message>
        <source>tessor: The folder %1 could not be made.
</source>
        <translation>tessor&#xa0;: le dossier %1 n&apos;a pas pu être créé.
</translation>
    </message>
    <message>
        <source>tessor: The files already in the folder could not be noted (%1): they may be queued too.
</source>
        <translation>tessor&#xa0;: les fichiers déjà présents dans le dossier n&apos;ont pas pu être notés (%1)&#xa0;: ils risquent d&apos;être mis en file d&apos;attente eux aussi.
</translation>
    </message>
    <message>
        <source>tessor: The folder was not added
%1
</source>
        <translation>tessor&#xa0;: le dossier n&apos;a pas été ajouté
%1
</translation>
    </message>
    <message>
        <source>tessor: The list of watched folders could not be read
%1.
</source>
        <translation>tessor&#xa0;: la liste des dossiers surveillés n&apos;a pas pu être lue
%1.
</translation>
    </message>
    <message>
        <source>tessor: No folder is watched. Add one with &apos;tessor watch add&apos; or in the queue window&apos;s Watch Folders.
</source>
        <translation>tessor&#xa0;: aucun dossier n&apos;est surveillé. Ajoutez-en un avec «&#xa0;tessor watch add&#xa0;» ou dans Surveiller des dossiers de la fenêtre de file d&apos;attente.
</translation>
    </message>
    <message>
        <source>watch remove takes the number of one entry, as watch list shows it.</source>
        <translation>watch remove prend le numéro d&apos;une entrée, tel que watch list l&apos;affiche.</translation>
    </message>
    <message>
        <source>tessor: The list of watched folders could not be changed
%1.
</source>
        <translation>tessor&#xa0;: la liste des dossiers surveillés n&apos;a pas pu être modifiée
%1.
</translation>
    </message>
    <message>
        <source>tessor: There is no entry %1; tessor watch list shows their numbers.
</source>
        <translation>tessor&#xa0;: il n&apos;y a pas d&apos;entrée %1&#x202f;; tessor watch list affiche leurs numéros.
</translation>
    </message>
    <message>
        <source>No longer watched: %1
</source>
        <translation>N&apos;est plus surveillé&#xa0;: %1
</translation>
    </message>
    <message>
        <source>watch takes --json, or one of add, list and remove, not &quot;%1&quot;.</source>
        <translation>watch prend --json, ou l&apos;une des commandes add, list et remove, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The saved queue could not be read (%1). Open Tessor&apos;s window, which keeps it aside and starts an empty queue.</source>
        <translation>La file d&apos;attente enregistrée n&apos;a pas pu être lue (%1). Ouvrez la fenêtre de Tessor, qui la met de côté et démarre une file vide.</translation>
    </message>
    <message>
        <source>No folder is watched yet. Add one with &apos;tessor watch add FOLDER --to DESTFOLDER&apos;; this watch takes it up then.</source>
        <translation>Aucun dossier n&apos;est encore surveillé. Ajoutez-en un avec «&#xa0;tessor watch add FOLDER --to DESTFOLDER&#xa0;»&#x202f;; cette surveillance le prendra alors en charge.</translation>
    </message>
    <message>
        <source>Tessor (process %1) holds the job queue and watches the folders while it runs; this watch starts when it ends.</source>
        <translation>Tessor (processus %1) détient la file d&apos;attente et surveille les dossiers tant qu&apos;il fonctionne&#x202f;; cette surveillance démarrera quand il se terminera.</translation>
    </message>
    <message>
        <source>watch list takes no arguments.</source>
        <translation>watch list ne prend aucun argument.</translation>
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
        <translation>Utilisation&#xa0;: tessor watch [--json]
              tessor watch add FOLDER --to DESTFOLDER [--settings FILE] [--subfolders]
                               [--start] [--settle SECONDS]
              tessor watch list
              tessor watch remove N
Dossiers surveillés&#xa0;: une nouvelle vidéo dans l&apos;un d&apos;eux devient une tâche en
attente une fois complète (sa taille et sa date inchangées pendant le délai de
stabilisation, aucun processus n&apos;y écrivant).

  (aucune) Surveiller les dossiers jusqu&apos;à SIGTERM ou SIGINT, en détenant la
           file d&apos;attente comme le fait tessor queue run, et exécuter la file
           pour les entrées créées avec --start. Une ligne par événement (heure,
           événement, fichier). Tant que la fenêtre de Tessor détient la file,
           c&apos;est la fenêtre qui surveille et cette commande l&apos;attend.
  add      Surveiller FOLDER. Les vidéos qui s&apos;y trouvent déjà sont laissées de
           côté&#xa0;: seuls les nouveaux fichiers sont mis en file d&apos;attente.
  list     Une entrée par ligne&#xa0;: son numéro, son dossier, les sous-dossiers,
           les réglages, la destination, le lancement, le délai de stabilisation
           (champs séparés par des tabulations).
  remove   Arrêter de surveiller l&apos;entrée N (son numéro dans list)&#x202f;; aucun
           fichier n&apos;est touché.

Options de tessor watch&#xa0;:
  --json              Un objet JSON par ligne et par événement.
Options de tessor watch add&#xa0;:
  --to DESTFOLDER     Où vont les fichiers encodés&#x202f;; un fichier d&apos;un
                      sous-dossier va dans le même sous-dossier là-bas.
  --settings FILE     Un fichier de préréglage ou de réglages (par défaut&#xa0;:
                      les réglages du formulaire au démarrage).
  --subfolders        Surveiller aussi les sous-dossiers.
  --start             Lancer la file d&apos;elle-même quand un fichier y est ajouté.
  --settle SECONDS    Combien de temps un nouveau fichier doit rester
                      inchangé (30 par défaut).

Un fichier n&apos;est mis en file d&apos;attente qu&apos;une fois, pour toujours&#xa0;: renommé,
touché, ou après que sa tâche a été terminée, a échoué ou a été retirée, il
n&apos;est pas remis en file.
Code de sortie&#xa0;: 0 terminé&#x202f;; 1 la liste ou la file n&apos;a pas pu être utilisée&#x202f;;
2 mauvaise utilisation&#x202f;; 130 ou 143 après SIGINT ou SIGTERM (la tâche en cours
revient comme interrompue).
</translation>
    </message>
</context>
<context>
    <name>WatchEntry</name>
    <message>
        <source>the &quot;%1&quot; key is missing or not a text</source>
        <translation>la clé «&#xa0;%1&#xa0;» manque ou n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; key is missing or not true or false</source>
        <translation>la clé «&#xa0;%1&#xa0;» manque ou ne vaut ni true ni false</translation>
    </message>
    <message>
        <source>the &quot;settle&quot; key is not a number of seconds from 1 to %1</source>
        <translation>la clé «&#xa0;settle&#xa0;» n&apos;est pas un nombre de secondes de 1 à %1</translation>
    </message>
    <message>
        <source>the &quot;extension&quot; key is neither .mp4 nor .mkv</source>
        <translation>la clé «&#xa0;extension&#xa0;» ne vaut ni .mp4 ni .mkv</translation>
    </message>
    <message>
        <source>a folder is not an absolute path</source>
        <translation>un dossier n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>the &quot;settings&quot; key: %1</source>
        <translation>la clé «&#xa0;settings&#xa0;»&#xa0;: %1</translation>
    </message>
    <message>
        <source>Form settings</source>
        <translation>Réglages du formulaire</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>Préréglage&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose a folder that exists.</source>
        <translation>%1 n&apos;est pas un dossier. Choisissez un dossier qui existe.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose the folder the encoded files go to.</source>
        <translation>%1 n&apos;est pas un dossier. Choisissez le dossier où vont les fichiers encodés.</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>aucun objet JSON</translation>
    </message>
    <message>
        <source>it is not a list of watched folders</source>
        <translation>ce n&apos;est pas une liste de dossiers surveillés</translation>
    </message>
    <message>
        <source>it was written by another version of Tessor</source>
        <translation>il a été écrit par une autre version de Tessor</translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation>entrée %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>WatchEntryDialog</name>
    <message>
        <source>Also watch its s&amp;ubfolders</source>
        <translation>Surveiller aussi ses so&amp;us-dossiers</translation>
    </message>
    <message>
        <source>S&amp;tart the queue when a file is queued</source>
        <translation>&amp;Lancer la file quand un fichier y est ajouté</translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation>Surveiller un dossier</translation>
    </message>
    <message>
        <source>The form as it stands now</source>
        <translation>Le formulaire tel qu&apos;il est maintenant</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>Préréglage&#xa0;: %1</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>How long a new file&apos;s size and time must hold still before it counts as complete</source>
        <translation>Combien de temps la taille et la date d&apos;un nouveau fichier doivent rester inchangées avant qu&apos;il soit considéré comme complet</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>C&amp;hoisir…</translation>
    </message>
    <message>
        <source>Choose the watched folder</source>
        <translation>Choisir le dossier surveillé</translation>
    </message>
    <message>
        <source>&amp;Settings:</source>
        <translation>&amp;Réglages&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Encoded files go to:</source>
        <translation>&amp;Fichiers encodés dans&#xa0;:</translation>
    </message>
    <message>
        <source>Ch&amp;oose…</source>
        <translation>Ch&amp;oisir…</translation>
    </message>
    <message>
        <source>Choose the folder the encoded files go to</source>
        <translation>Choisir le dossier où vont les fichiers encodés</translation>
    </message>
    <message>
        <source>Sett&amp;le time:</source>
        <translation>Délai de s&amp;tabilisation&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Surveiller</translation>
    </message>
    <message>
        <source>Choose the folder to watch and the folder the encoded files go to.</source>
        <translation>Choisissez le dossier à surveiller et le dossier où vont les fichiers encodés.</translation>
    </message>
    <message>
        <source>The preset could not be read: %1</source>
        <translation>Le préréglage n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>In these settings, %1. Correct them, then add the folder again.</source>
        <translation>Dans ces réglages, %1. Corrigez-les, puis ajoutez à nouveau le dossier.</translation>
    </message>
    <message>
        <source>The folder cannot be watched</source>
        <translation>Le dossier ne peut pas être surveillé</translation>
    </message>
</context>
<context>
    <name>WatchFoldersDialog</name>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Ajouter un dossier…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Watch Folders</source>
        <translation>Surveiller des dossiers</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Dossiers surveillés</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Subfolders</source>
        <translation>Sous-dossiers</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Encoded files go to</source>
        <translation>Fichiers encodés dans</translation>
    </message>
    <message>
        <source>Start by itself</source>
        <translation>Lancement automatique</translation>
    </message>
    <message>
        <source>Watch another folder</source>
        <translation>Surveiller un autre dossier</translation>
    </message>
    <message>
        <source>Stop watching the selected folder; no file is touched</source>
        <translation>Arrêter de surveiller le dossier sélectionné&#x202f;; aucun fichier n&apos;est touché</translation>
    </message>
    <message>
        <source>&amp;Folders whose new videos become waiting jobs once they are complete:</source>
        <translation>&amp;Dossiers dont les nouvelles vidéos deviennent des tâches en attente une fois complètes&#xa0;:</translation>
    </message>
    <message>
        <source>This window watches these folders while it is open; with it closed, &apos;tessor watch&apos; (the tessor-watch service) does.</source>
        <translation>Cette fenêtre surveille ces dossiers tant qu&apos;elle est ouverte&#x202f;; une fois fermée, c&apos;est «&#xa0;tessor watch&#xa0;» (le service tessor-watch) qui le fait.</translation>
    </message>
    <message>
        <source>Another Tessor holds the job queue and watches these folders; changes made here reach it.</source>
        <translation>Un autre Tessor détient la file d&apos;attente et surveille ces dossiers&#x202f;; les modifications faites ici lui parviennent.</translation>
    </message>
    <message>
        <source>The watched folders could not be read</source>
        <translation>Les dossiers surveillés n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>%1. Remove the file or correct it; until then no folder is watched.</source>
        <translation>%1. Supprimez le fichier ou corrigez-le&#x202f;; d&apos;ici là, aucun dossier n&apos;est surveillé.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Start the queue by itself when a file of this folder is queued</source>
        <translation>Lancer la file d&apos;elle-même quand un fichier de ce dossier y est ajouté</translation>
    </message>
    <message>
        <source>The folder was not added</source>
        <translation>Le dossier n&apos;a pas été ajouté</translation>
    </message>
    <message>
        <source>The videos already in the folder could not be noted</source>
        <translation>Les vidéos déjà présentes dans le dossier n&apos;ont pas pu être notées</translation>
    </message>
    <message>
        <source>%1. They may be queued as if they were new. Free some space in the data folder.</source>
        <translation>%1. Elles risquent d&apos;être mises en file d&apos;attente comme si elles étaient nouvelles. Libérez de la place dans le dossier de données.</translation>
    </message>
    <message>
        <source>The folder is still watched</source>
        <translation>Le dossier est toujours surveillé</translation>
    </message>
    <message>
        <source>The change was not saved</source>
        <translation>La modification n&apos;a pas été enregistrée</translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>%1 is being changed by another Tessor</source>
        <translation>%1 est en cours de modification par un autre Tessor</translation>
    </message>
    <message>
        <source>%1 is watched already.</source>
        <translation>%1 est déjà surveillé.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file (a device or a pipe, say)</source>
        <translation>ce n&apos;est pas un fichier ordinaire (un périphérique ou un tube, par exemple)</translation>
    </message>
    <message>
        <source>it is %1, and a file of this kind may have %2 at most</source>
        <translation>il fait %1, et un fichier de ce type ne peut pas dépasser %2</translation>
    </message>
</context>
<context>
    <name>WindowWatch</name>
    <message>
        <source>A watched folder needs attention</source>
        <translation>Un dossier surveillé demande votre attention</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tessor needs a graphical session: no X11 or Wayland display was found.
</source>
        <translation>Tessor a besoin d&apos;une session graphique&#xa0;: aucun affichage X11 ou Wayland n&apos;a été trouvé.
</translation>
    </message>
    <message>
        <source>tessor: %1
Try &apos;tessor --help&apos;.
</source>
        <translation>tessor&#xa0;: %1
Essayez «&#xa0;tessor --help&#xa0;».
</translation>
    </message>
</context>
</TS>
