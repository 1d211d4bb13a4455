#pragma once

// The parsed mediainfo description of one file. Not built yet.
class ProbeDocument
{
};
