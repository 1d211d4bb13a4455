<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AacConversion</name>
    <message>
        <source>Audio conversion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose an audio mode other than AAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio converter %1 could not convert %2 (%3)%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk holding %1 is full. Make room there, or set TMPDIR to a folder on a disk with more room and start Tessor again; then encode again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was stopped from outside Tessor, not by anything in the audio source (the system may stop programs when memory runs short). Encode again, or %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another audio source, or %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio converter avconv is missing from Tessor&apos;s helper programs in %1. Reinstall Tessor, or %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program named afconvert was found on the PATH or among Tessor&apos;s helper programs in %1. Install afconvert, or %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary file could not be created in %1: %2. Make room there, or set TMPDIR to a writable directory and start Tessor again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio conversion pass 1...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass 1 complete!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio conversion pass 2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio encoding complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio converter %1 could not be started: %2. Reinstall it, or %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio track %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AacTracks</name>
    <message>
        <source>Audio conversion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio tracks of %1 could not be read: %2

Keep only the first audio track (Adjust Tracks…), or choose an audio mode other than AAC.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AfterQueue</name>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Tessor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessor will quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer will suspend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer will power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The queue is done. %1 in 1 second.</source>
        <extracomment>%1 is what follows: &quot;Tessor will quit&quot;, &quot;The computer will suspend&quot;, ...</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The queue is done. %1 in %2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessor — Queue Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspending the computer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powering off the computer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer could not be suspended: %1. Tessor did nothing else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer could not be powered off: %1. Tessor did nothing else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioQualityTitles</name>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 (best)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 (smallest)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioTemporaryFiles</name>
    <message>
        <source>no unused name was found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchIntake</name>
    <message>
        <source>not looked at: cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found, or not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the destination of %2, added just before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists; Tessor does not replace it without asking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its destination would be the source itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 of %2 files to the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• other files, not videos by their names (pictures, subtitles, notes...): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoded files go to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourFacts</name>
    <message>
        <source>%1-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR10 (BT.2020, PQ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLG (BT.2020, HLG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourOptions</name>
    <message>
        <source>The encode settings&apos; &quot;%1&quot; must be 8 or 10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline has no 10-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Baseline profile (for old phones) can only hold 8-bit video. Choose 8-bit depth, or another compatibility setting for 10-bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This source is %1. Encoded in 8 bits, the picture will look washed out: Tessor does not tone-map. Choose 10-bit depth to keep its HDR picture.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one file at a time, %1 were given</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineFront</name>
    <message>
        <source>tessor: Standard output could not be written (%1).
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CropDetection</name>
    <message>
        <source>Tessor&apos;s ffmpeg helper is missing from its installation. Install Tessor again, or choose a custom crop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg could not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg could not read the source&apos;s picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg found no picture to look at in the source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automatic crop found nothing to crop: %1 The picture is encoded uncropped.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DepthSection</name>
    <message>
        <source>--output-depth: 10-bit (High 10) keeps a 10-bit or HDR source&apos;s picture and shows less banding; 8-bit plays everywhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Baseline profile (for old phones) can only hold 8-bit video. Choose another compatibility setting first to encode in 10 bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Baseline profile (for old phones) can only hold 8-bit video, and the depth is 10-bit. Choose 8-bit depth first to use Baseline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10-bit proposed for HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10-bit proposed to keep it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 bits will wash it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-bit: Baseline has no 10-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source&apos;s picture as its file describes it; Tessor keeps its colour description in the encode, and does not tone-map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture will look washed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode in 8 bits anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Tessor&apos;s settings could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Tessor moved the file, unchanged, to %3 and starts a new one: the folders the file panels open in and the window&apos;s place are remembered again from now on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Tessor could not move it aside either, so it leaves the file as it is and remembers no folders or window place this time. Make the file readable, or move it away, and start Tessor again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DestinationClaim</name>
    <message>
        <source>%1 is being written by another Tessor job (process %2). Choose another destination, or start this job again once that one has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is being written by another Tessor job. Choose another destination, or start this job again once that one has ended.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessor presets (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the source video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the audio source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the encoded video as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the job&apos;s log as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the videos to add to the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder for the encoded videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a preset file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the preset as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the queue as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a folder of videos to add to the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessor queues (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EarlyEnd</name>
    <message>
        <source>Done, but the source ended early: %1 of %2 frames</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeChecks</name>
    <message>
        <source>No source file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not selected a source file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source File Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source file could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No destination file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not chosen a destination file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid destination filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination filename must end in .mkv or .mp4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file. Choose a file name for the destination, ending in .mkv or .mp4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid destination file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination is one of the source files. Choose another destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessor&apos;s x264 encoder is missing from its installation. Reinstall Tessor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeCommand</name>
    <message>
        <source>tessor encode: %1
Try &apos;tessor encode --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: warning: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>%1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was stopped by signal %2 (%3) from outside Tessor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the audio conversion…
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio conversion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessor has no folder for its temporary files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass could start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source changed while it was being encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source changed while it was being encoded: %1 was cut short, replaced or removed after the encode began, so what was encoded is not that file.

Wait until the source is complete and in place, then encode it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeOptions</name>
    <message>
        <source>The destination, ending in .mkv or .mp4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE&apos;s name without its extension, then &quot;%1%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start from a settings record (JSON, as the queue stores it) or a preset file the window saved or exported; an option on the line wins over the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the form&apos;s settings when Tessor starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant quality in one pass (0 to 51, lower is better).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average bitrate in kbit/s, in two passes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: constant quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x264&apos;s preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x264&apos;s tune, with its deblocking, AQ and psy values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 4.1, or baseline profile at level 3.0, for older players.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bit depth x264 writes; 10 is High 10, which keeps an HDR or 10-bit source&apos;s picture (Baseline has no 10-bit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 for a source of more than 8 bits or HDR, else 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none, copy, alac, aac-quality:%1, aac-bitrate:%2, mp3-quality:%3 or mp3-bitrate:%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mp3-quality:%1, from the source&apos;s own audio when it has any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the audio from FILE instead of the source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample aspect ratio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop the picture: the black bars found on samples of the source, or even numbers of pixels at the left, top, right and bottom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize the cropped picture to LINES lines (never up), or to WxH, keeping its display aspect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further x264 options, separated by blanks (e.g. &apos;--ref 4&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source&apos;s audio tracks to keep, each in the --audio mode; LIST is track numbers as --probe prints them and languages, e.g. &apos;2&apos; or &apos;eng,jpn&apos;. A language the source lacks keeps nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source&apos;s subtitle tracks to keep: copied into .mkv, as text into .mp4 (which cannot hold picture subtitles).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the source&apos;s chapters out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make every frame a keyframe (--keyint 1), for editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report PSNR and SSIM at the end (--psnr --ssim).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace a destination that exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the commands the encode would run, as Copy Command gives them, and do nothing else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report each event as one JSON object a line on standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print errors only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the source&apos;s audio and subtitle tracks, chapters and title (as JSON with --json), and do nothing else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessor encode [options] SOURCE
       tessor encode --settings FILE [options] [SOURCE]
Encode SOURCE with x264 as the form would, without a window.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessor queue add [options] SOURCE
Add an encode to the saved queue, as Add to Queue does.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Progress: one line redrawn on a terminal, otherwise one line per percent.

Exit status: 0 done; 1 the encode was refused or failed (the reason on standard error); 2 bad usage; 130 or 143 stopped by SIGINT or SIGTERM.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option %1 was given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one source can be given; &quot;%1&quot; is one too many.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No source was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--crf and --bitrate cannot be used together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json and --quiet cannot be used together.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeSettings</name>
    <message>
        <source>The encode settings have no &quot;format&quot; key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encode settings&apos; &quot;format&quot; must be a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encode settings are in format %1; this version of Tessor reads format %2 only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encode settings have an unknown key &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encode settings have no &quot;%1&quot; key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encode settings&apos; &quot;%1&quot; must be %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encode settings&apos; &quot;%1&quot; must be the facts of a probed file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encode settings&apos; &quot;tracks&quot; must hold the audio and subtitle rules and whether chapters are kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeSetup</name>
    <message>
        <source>--audio %1 is not an audio mode; see tessor encode --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--crf takes a whole number from 0 to 51, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--bitrate takes a bitrate in kbit/s, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--preset %1 is not one of x264&apos;s presets; see tessor encode --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tune %1 is not one of the tunes; see tessor encode --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--level takes none, 4.1 or baseline-3.0, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sar takes X:Y, two whole numbers from 1 to 65535, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--depth takes 8 or 10, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a preset Tessor can use: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a settings record: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No source file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not selected a source file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source File Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source file could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio File Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio source %1 could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic crop failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination file exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists. Add --overwrite to replace it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio and Videos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Tessor takes one video file on this computer as the source, or one file with sound dropped on the audio source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one file at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items were dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder cannot be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderWalk</name>
    <message>
        <source>could not be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be read to its end (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder the encoded files go to; not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to a folder read already; not read again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below the depth limit (%1 levels under the chosen folder); not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found, or not a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderWatch</name>
    <message>
        <source>The list of watched folders could not be read (%1). Remove the file or add the folders again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The watched folder is not there; it is watched again once it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the destination folder %1 could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The watch&apos;s memory could not be written (%1): the file may be queued again after a restart. Free some space in the data folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandedOverFiles</name>
    <message>
        <source>Add to the queue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A job is running, so “%1” cannot become the source now. Do you want to add it to the queue instead? You choose the folder for its destination, as with Add Files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobCommands</name>
    <message>
        <source>Encoder not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessor&apos;s x264 encoder is missing from its installation. Reinstall Tessor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobEditBar</name>
    <message>
        <source>Update &amp;Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the files and put the job back in its place in the queue with the form&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel &amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the job as it is in the queue and give the form back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobEditor</name>
    <message>
        <source>The job cannot be edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a waiting job can be edited; this one has started or ended. Retry puts a failed, cancelled or interrupted job back in line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the job being edited?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form holds job %1, being edited. Leave it as it is in the queue and edit this one instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing job %1: %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job %1 was removed from the queue while you edited it. Your changes are still here: Add to Queue makes a new job of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job %1 started before you updated it, so it runs with the settings it had and was not changed. Your changes are still here: Add to Queue makes a new job of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job %1 ran while you edited it, so it was not changed. Your changes are still here: Add to Queue makes a new job of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job was not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobEndNotifier</name>
    <message>
        <source>Encode finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobLog</name>
    <message>
        <source>[... %1 bytes of output left out here ...]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Tessor&apos;s x264 encoder is missing from its installation. Reinstall Tessor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another job was running, so this one did not start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>The helper program &quot;mediainfo&quot; is missing from %1 or is not executable. Reinstall Tessor to restore it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper program &quot;mediainfo&quot; (%1) could not be started: %2. Reinstall Tessor to restore it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper program &quot;mediainfo&quot; (%1) failed: %2. Reinstall Tessor, or install Debian&apos;s mediainfo package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OddSizeCrop</name>
    <message>
        <source>its last column and row are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its last column is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its last row is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source is %1x%2, an odd size x264 cannot encode in 4:2:0: %3 cropped, and the video is %4x%5.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputClassifier</name>
    <message>
        <source>Encode failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode failed, error message was: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelActions</name>
    <message>
        <source>Copy Co&amp;mmand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Log…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the job&apos;s command lines, quoted for a shell, to run the same job in a terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save everything the programs printed during the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. %3 Free some space on that disk, or choose another folder or name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelCompletion</name>
    <message>
        <source>Open &amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the folder of the encoded file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Took %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager could be started for %1. Open the folder from your file manager.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>Tessor — Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the queue this job belongs to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for both passes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Cancel Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel only this job and go on with the queue, or stop the queue too?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel This Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel encoding?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelPause</name>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;esume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the encode where it stands and go on later; nothing is lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encode could not be paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessor could not stop the programs of this job safely, so it lets them run on. Cancel the job if you need the computer&apos;s full power now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelSize</name>
    <message>
        <source>Estimated size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelTitleProgress</name>
    <message>
        <source>Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % of the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureOptions</name>
    <message>
        <source>--crop takes auto, none or L,T,R,B (four even numbers of pixels), not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale takes source, a height in lines (720) or a size WIDTHxHEIGHT (1280x720), from 2 to 16384, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSection</name>
    <message>
        <source>Cut the black bars around the picture: found on samples of the source, or typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop: left, top, right and bottom, in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop looking for black bars; the encode looks when it starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop looking for black bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height the picture is encoded at, its shape kept; never larger than the source unless typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the encoded picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the encoded picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>once a source is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>looking for black bars…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped: looked for at the encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encode looks for black bars when it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found: looked for again at the encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encode looks again when it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No black bars were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The black bars found on the source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left, top, right, bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels cut at the left, top, right and bottom (even numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1×%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size encoded: the source has no more lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size encoded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSettings</name>
    <message>
        <source>The encode settings&apos; &quot;picture&quot; %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crop must have a &quot;mode&quot; of none, auto or custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crop&apos;s &quot;%1&quot; must be a whole number from 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crop has no &quot;edges&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crop&apos;s &quot;foundFor&quot; must be a file&apos;s identity, with an automatic crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scale&apos;s &quot;height&quot; must be a whole number from 2 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scale&apos;s &quot;width&quot; and &quot;height&quot; must be whole numbers from 2 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scale must have a &quot;mode&quot; of source, lines or custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>the &quot;%1&quot; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be from 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must read &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;format&quot; key does not say &quot;%1&quot;: this is not a Tessor preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a whole number from 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;version&quot; is %1, made by a newer Tessor; this one reads version %2. Update Tessor to use this preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a text that is not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be &quot;mp4&quot; or &quot;mkv&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;%1&quot; key names a file; a preset holds none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encode settings&apos; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encode settings have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged: it is not valid JSON (%1 at byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged: it holds no JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be 0 (constant quality) or 1 (bitrate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a CRF from 0 to 51</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a bitrate from 1 to 1000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names no x264 preset of the form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names no tune of the form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be 0, 1 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a whole number from -6 to 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be &quot;Off&quot; or a value up to 2 with six decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be &quot;Off&quot; or a value up to 1 with six decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is false, but the deblocking values are not the tune&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is false, but the AQ strength is not the tune&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is false, but the psy values are not the tune&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a whole number from 1 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be one line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is 10, which the Baseline level (&quot;level&quot; 2) cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a whole number from 0 to 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and &quot;audioQualityTitle&quot; name no item of the audio quality menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>There is no preset named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetTitles</name>
    <message>
        <source>Placebo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Fast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% Completed, Pass %2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused at %1%, Pass %2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode failed, Pass %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled, Pass %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the job (it asks first), or close the panel once the job has ended; Alt+C or Escape</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>tessor: Standard output could not be written (%1); the job is stopped.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%  pass %2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  eta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  est. size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 % of the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting the audio...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: stopped by signal %1; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueCommand</name>
    <message>
        <source>tessor: Standard output could not be written (%1).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor queue: %1
Try &apos;tessor queue --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: The saved queue could not be read
%1: %2.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessor (process %1) is using the job queue, so it is left alone. Run the queue in Tessor&apos;s window, or quit Tessor and run this command again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: The saved queue could not be read
%1: %2.%3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tessor kept the file as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: The queue could not be saved
%1: %2. The saved file was left as it was.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (pass %1/%2, %3%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: The queue is empty. Add jobs with &apos;tessor queue add&apos; or in Tessor&apos;s queue window.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queue remove takes the number of one job, as queue list shows it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: There is no job %1 in the queue; tessor queue list shows their numbers.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed job %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queue clear takes --done: it removes the jobs that are done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1 done jobs; %2 left in the queue.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor queue add: %1
Try &apos;tessor queue add --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: warning: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queue run takes --json or --quiet, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: %1 of the jobs in this run failed; tessor queue list shows each one&apos;s error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queue export takes one folder for the jobs&apos; settings files, and --table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: Job %1 (%2) has a file outside the current folder. Run the export from a folder that holds the jobs&apos; sources, destinations and FOLDER.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: The folder %1 could not be made.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: %1 could not be written: %2.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No queue command was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queue list takes no arguments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a queue command.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueConflicts</name>
    <message>
        <source>job %1 (%2 → %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination already queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued %1 already writes this destination. Choose another destination, or remove that job from the queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination is a queued source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This destination is the source of queued %1, which would read it after this job had replaced it. Choose another destination.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueDocument</name>
    <message>
        <source>job %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing field &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field &quot;%1&quot; has the wrong type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown state &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a Tessor queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no format version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format version %1, this Tessor reads version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no list of jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>job %1: the id of an earlier job</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueJob</name>
    <message>
        <source>The saved settings could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved settings cannot be used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueLock</name>
    <message>
        <source>The job queue is in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tessor queue command (process %1) is using the job queue. This window can still encode one file at a time; add jobs to the queue when the command has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tessor window (process %1) is using the job queue. This window can still encode one file at a time; add jobs to the queue in the other window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1, where Tessor keeps the job queue, does not exist and could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, where Tessor keeps the job queue, is a file, not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1, where Tessor keeps the job queue, cannot be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job queue cannot be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> This window can still encode one file at a time. To use the queue, make the folder writable and start Tessor again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueuePreflight</name>
    <message>
        <source>The source file could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not encoded: the source changed after the job was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not overwritten: the destination appeared after the job was added.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueRunner</name>
    <message>
        <source>The saved queue could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Tessor moved the file, unchanged, to %3 and starts with an empty queue. To get those jobs back, quit Tessor, make that file readable and rename it to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessor kept the file as %1 and starts with an empty queue. What was wrong: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Tessor could not move it aside either, so it leaves the file as it is and starts with an empty queue that is not saved: jobs added now are lost when Tessor quits. Make the file readable, or move it away, and start Tessor again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job queue has not been opened yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job queue is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Changed Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed after this job was added to the queue: it may be another video now. Do you want to encode it as it is now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 appeared after this job was added to the queue. Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The queue could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. The saved file was left as it was. Free some space on that disk or make the folder writable: the next change then saves the whole queue. Until a save succeeds, changes are lost if Tessor stops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued jobs failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the jobs in this run failed. The queue window shows each one&apos;s error; Retry puts a job back in line.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>the saved queue there could not be read, so Tessor does not write over it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueTableModel</name>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueWindow</name>
    <message>
        <source>Tessor — Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the waiting jobs one after another, from the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sto&amp;p After This Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the running job finish, then start no other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the running job where it stands, to go on later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happens once the queue has run, after a minute in which it can be cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;When done:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run this job earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run this job later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take this job out of the queue; no file is touched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put a failed, cancelled or interrupted job back in line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the folder that holds this job&apos;s encoded file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change this waiting job&apos;s files and settings on the form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watc&amp;h Folders…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders whose new videos become waiting jobs by themselves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jobs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add several videos as waiting jobs, each with the settings chosen beside; you can also drop files here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings the added videos are encoded with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings for added files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings to choose from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New jobs use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Fold&amp;er…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add every video in a folder and its subfolders; the encoded files go into the same subfolders of a folder you choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a job to see its state, files and settings in full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detai&amp;ls:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Settings: %2
Source: %3
Destination: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused, pass %1/%2, %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running, pass %1/%2, %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 % of the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (video only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;esume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job could not be paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No job of the queue is running at the moment, or Tessor could not stop its programs safely; the queue goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program to show folders was found for %1. Open it with your file manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for videos in %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No videos were found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and its subfolders hold no files with a video&apos;s name (.mkv, .mp4, .mov...). Choose the folder that holds the videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files were not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1, %2. Correct it, then add the files again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the form&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder the encoded files go to; its files are not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the videos…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 (%2 of %3)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 of the %2 added jobs are saved. %3: %4. The jobs not saved are lost when Tessor stops: free some space on that disk or make the folder writable (the next change then saves the whole queue), or export the queue to another disk when you quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only video files on this computer can be added to the queue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RememberedPlaces</name>
    <message>
        <source>it could not be read (check its permissions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a settings file Tessor can read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsSummary</name>
    <message>
        <source>no audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 q%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRF %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbit/s, 2 passes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extra: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings unreadable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crop auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crop %1</source>
        <extracomment>%1: the pixels cut at the left, top, right and bottom edges, as &quot;8,0,8,0&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1×%2</source>
        <extracomment>The picture&apos;s size asked for: width × height</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio tracks: %1</source>
        <extracomment>%1: a rule (&quot;all&quot;, &quot;none&quot;, &quot;first&quot;, or numbers and languages such as &quot;eng,jpn&quot;), kept as written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no chapters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SizeEstimate</name>
    <message>
        <source>≈ %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (video only)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Encoding %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SliderLabelText</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceChecks</name>
    <message>
        <source>Picture too small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2x%3 pixels. x264 needs a picture of at least 2x2 pixels; choose another source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd picture size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2x%3 pixels with %4 colour, which x264 cannot read at an odd size. Convert it to an even size first (for example with ffmpeg&apos;s crop filter), then choose the converted file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video stream found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video stream was found in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video size found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the video stream could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio stream found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio stream was found in the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemPower</name>
    <message>
        <source>there is no system bus to reach logind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logind is not running on this system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logind refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskWrapper</name>
    <message>
        <source>cannot start %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TessorController</name>
    <message>
        <source>The video to encode; x264 reads it as its input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the source video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose source video…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the soundtrack comes from (--audiofile); empty means no audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a separate audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose audio source…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file x264 writes (-o); it must end in .mkv or .mp4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch&amp;oose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to save the encoded file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose destination…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Audio source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP&amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write an MP4 file (-o name.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MK&amp;V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a Matroska file (-o name.mkv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Container:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant quality in one pass (--crf) or an average bitrate in two passes (--bitrate, --pass)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant quality (CRF, one pass)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average bitrate (two passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rate control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantizer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of --crf (0 to 51, lower is better) or of --bitrate (kbit/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step the rate value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rate value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--preset: slower presets give smaller files at the same quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tune: loads the tune&apos;s deblocking, AQ and psy values into Tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tune:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--level and --profile restrictions for older players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No restriction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 4.1 (Blu-ray, most TVs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline, level 3.0 (old phones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compati&amp;bility:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyframes only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--keyint 1: every frame is a keyframe (for editing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualit&amp;y statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--psnr --ssim: report PSNR and SSIM at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further x264 options, separated by single spaces (e.g. --ref 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. --ref 4 --bframes 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtra options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--filter: deblocking strength (alpha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deblock stre&amp;ngth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--filter: deblocking threshold (beta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deb&amp;lock threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--aq-strength: adaptive quantization strength; Off is --aq-mode 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--aq-mode 2 --aq-strength 1: automatic variance AQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic AQ strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AQ stren&amp;gth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--psy-rd: psychovisual rate-distortion strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psy-RD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--psy-rd: psychovisual trellis strength (second value)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psy-trellis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade compensation has no effect with this encoder: x264&apos;s weighted prediction (--weightp, on by default in most presets) handles fades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fade compensation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sar: horizontal term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sar: vertical term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample aspect, horizontal term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample aspect, vertical term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step the horizontal term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step the vertical term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the horizontal term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the vertical term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute --sar from the source size for this display aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample aspect for a display shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display 4:3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display 16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display 1.78:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display 2.35:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;mple aspect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--acodec: how the soundtrack is written into the destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC, by quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC, by bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3, by quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3, by bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Lossless (ALAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aud&amp;io:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--aquality (MP3 VBR quality) or --abitrate (kbit/s); AAC is made before encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q&amp;ueue (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a source, set the options, then press Encode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;wn Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets you keep: apply one to the form, save the form as one, import or export them as files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the files and start x264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to &amp;Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the files and put this encode in the queue; the form stays as it is for the next one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q&amp;ueue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the queue of waiting jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid quantizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bitrate is a whole number of kbit/s from 1 to 1000000. Enter one and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quantizer (the constant rate factor) is a number from 0 to 51; lower is better, 18 to 28 is usual. Enter one and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid sample aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both terms of the sample aspect ratio are whole numbers from 1 to 65535 (1:1 for square pixels). Enter them and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Tessor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A job is paused. Quitting stops it for good, and its file is not made. Quit anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A job is running. Quitting stops it, and its file is not made. Quit anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination file exists. Do you want to overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset cannot be applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the preset &quot;%1&quot;, %2. The form was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preset chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The form was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset was not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the form, %1. Correct it, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name for the preset, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That name is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is kept for the settings of the last job Tessor started. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the preset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset was not updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset was not renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the preset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; will be deleted. The form keeps its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset was not deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset could not be imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; passes these options to x264 as they stand:

%2

Import it only if you trust where it came from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They are %1 characters long; Show Details… shows them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
… and %1 more characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a preset with extra options?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists. Do you want to replace it with the imported one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset was not exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting was not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tessor starts as before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Last used&quot; preset was kept as it was: in the job&apos;s settings, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Last used&quot; preset could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No presets yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable preset file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start With &amp;Last Used Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job queue is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the video at this bitrate. The audio of this mode has no size known beforehand and is not counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the file at this bitrate, its audio included</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>&quot;%1&quot; is neither a track number (1, 2, ...) nor a language (eng, fra, ...)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackFacts</name>
    <message>
        <source>No program named ffprobe was found on the PATH; install ffmpeg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffprobe could not read &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapters: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio tracks: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle tracks: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackOptions</name>
    <message>
        <source>%1 takes all, none, first, or track numbers and languages separated by commas: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source %1 could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TracksDialog</name>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (left out of an .mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a source to see its tracks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source has no audio track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source has no subtitle track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all, none, first, or track numbers and languages separated by commas (2, eng,jpn); a preset keeps this rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ru&amp;le:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio tracks (each in the form&apos;s audio mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep all &amp;audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep all &amp;subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Keep the &amp;chapters (%n in the source)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the &amp;chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title, and each kept track&apos;s language, title and default and forced flags, always come along.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TracksSection</name>
    <message>
        <source>Ad&amp;just Tracks…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps audio: %1, subtitles: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps %1 of %2 audio, %3 of %4 subtitles, %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no chapters in the source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which audio tracks, subtitles and chapters of the source the file keeps (Ctrl+T). %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TuneTitles</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastdecode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsavedQueueGuard</name>
    <message>
        <source>The queue is not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Queue…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 jobs in the queue are not in its saved file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One job in the queue is not in its saved file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The latest changes to the queue are not in its saved file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The queue was not exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Choose another place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The queue was exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is in %1. To take those jobs up again, quit Tessor, put that file in place of %2, and start Tessor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. What is not saved is lost if Tessor quits now. Export the queue to a file on another disk, or go back and free some space first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Tessor was told to end, so what is not saved is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>tessor watch: %1
Try &apos;tessor watch --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The queue could not be saved: %1. Free some space in the data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this folder only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jobs wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settle %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a preset Tessor can use: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a settings record: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to takes the folder the encoded files go to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--settings takes a preset or settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--settle takes a whole number of seconds from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of watch add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch add takes one folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch add takes a FOLDER and --to DESTFOLDER.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: The folder %1 could not be made.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: The files already in the folder could not be noted (%1): they may be queued too.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: The folder was not added
%1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: The list of watched folders could not be read
%1.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: No folder is watched. Add one with &apos;tessor watch add&apos; or in the queue window&apos;s Watch Folders.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch remove takes the number of one entry, as watch list shows it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: The list of watched folders could not be changed
%1.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: There is no entry %1; tessor watch list shows their numbers.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No longer watched: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch takes --json, or one of add, list and remove, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved queue could not be read (%1). Open Tessor&apos;s window, which keeps it aside and starts an empty queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder is watched yet. Add one with &apos;tessor watch add FOLDER --to DESTFOLDER&apos;; this watch takes it up then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessor (process %1) holds the job queue and watches the folders while it runs; this watch starts when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch list takes no arguments.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchEntry</name>
    <message>
        <source>the &quot;%1&quot; key is missing or not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;%1&quot; key is missing or not true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;settle&quot; key is not a number of seconds from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;extension&quot; key is neither .mp4 nor .mkv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder is not an absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;settings&quot; key: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose a folder that exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose the folder the encoded files go to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a list of watched folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written by another version of Tessor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchEntryDialog</name>
    <message>
        <source>Also watch its s&amp;ubfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tart the queue when a file is queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form as it stands now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long a new file&apos;s size and time must hold still before it counts as complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the watched folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encoded files go to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch&amp;oose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder the encoded files go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sett&amp;le time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder to watch and the folder the encoded files go to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In these settings, %1. Correct them, then add the folder again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder cannot be watched</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchFoldersDialog</name>
    <message>
        <source>&amp;Add Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded files go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start by itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch another folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop watching the selected folder; no file is touched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folders whose new videos become waiting jobs once they are complete:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window watches these folders while it is open; with it closed, &apos;tessor watch&apos; (the tessor-watch service) does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tessor holds the job queue and watches these folders; changes made here reach it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The watched folders could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Remove the file or correct it; until then no folder is watched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the queue by itself when a file of this folder is queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder was not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The videos already in the folder could not be noted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. They may be queued as if they were new. Free some space in the data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is still watched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change was not saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is being changed by another Tessor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is watched already.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file (a device or a pipe, say)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, and a file of this kind may have %2 at most</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowWatch</name>
    <message>
        <source>A watched folder needs attention</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tessor needs a graphical session: no X11 or Wayland display was found.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessor: %1
Try &apos;tessor --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
