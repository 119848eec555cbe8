// Short labels of the legs of main mixes, as the channel model and the main
// channel names show them. Not translated.
#pragma once

class QString;

extern const QString PART_LABEL_LR;
extern const QString PART_LABEL_L;
extern const QString PART_LABEL_R;
extern const QString PART_LABEL_M;
extern const QString PART_LABEL_MSUM;
extern const QString PART_LABEL_C;
extern const QString PART_LABEL_LFE;
extern const QString PART_LABEL_SLR;
extern const QString PART_LABEL_SL;
extern const QString PART_LABEL_SR;
