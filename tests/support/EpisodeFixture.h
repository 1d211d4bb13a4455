#pragma once

#include <QString>

// A small "episode" as people rip them, made with ffmpeg: 2 s of 160x120 video, two audio
// tracks (eng "Main", default, a 440 Hz tone; fra "Commentary", 660 Hz), an SRT (eng, default) and
// an ASS (deu "Signs", forced) subtitle, a Blu-ray picture subtitle (eng) written here by hand,
// since ffmpeg cannot draw one from text, three chapters and the title "Episode One".
namespace EpisodeFixture
{

// Writes the episode to `path` (.mkv); false, with the reason in the test log, when ffmpeg
// failed.
bool make(const QString &path);

// The same picture with no other track, tag or chapter: what x264 alone is given.
bool makeVideoOnly(const QString &episode, const QString &path);

// The MD5 of the first video stream's packets, as they are stored: equal for two files whose
// video is bit for bit the same whatever the container.
QString videoPacketsMd5(const QString &path);

// The pitch of audio stream `stream` (0-based among the file's audio) in Hz, from its zero
// crossings, within a few Hz: 440 for the episode's English track, 660 for the French one, so that
// a track converted on its own is known by its sound, not only by its tags. -1 when it cannot be
// read.
int audioPitch(const QString &path, int stream);

} // namespace EpisodeFixture
