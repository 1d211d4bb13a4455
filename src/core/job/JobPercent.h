#pragma once

// How far a whole job has got, from how far its running pass has: each pass counts as an
// equal share of the job, so pass 2 of 2 at 26 % is 63 % of the job. A one-pass job's figure is
// its pass's. Always within 0..100, whatever the encoder reported.
double wholeJobPercent(int pass, int passes, double percent);
