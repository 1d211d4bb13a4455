#pragma once

// Permission bits do not stop root, and the tests run as root. While one of these lives, the
// calling thread (and every thread it starts meanwhile, which inherits its rights) has put
// aside the two capabilities that pass over them, so that a folder of mode 000 cannot be read
// there, as it cannot for a user. They come back when it goes; without root it does nothing.
class FileRightsDropped
{
public:
    FileRightsDropped();
    ~FileRightsDropped();
    FileRightsDropped(const FileRightsDropped &) = delete;
    FileRightsDropped &operator=(const FileRightsDropped &) = delete;

    // Whether the rights were put aside (or there were none to put aside).
    bool isInEffect() const { return m_ok; }

private:
    bool m_ok = false;
    bool m_changed = false;
};
