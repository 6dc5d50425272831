#include "Audio/PlaybackLog.h"

FPlaybackLog& GetPlaybackLog()
{
    static FPlaybackLog Log;
    return Log;
}
