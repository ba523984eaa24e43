#pragma once

struct Spectroscope;

// The author panel: the badge shows it, either portrait hides it. A left press on the panel
// starts a drag and only a right-button release ends it; while dragging, every move over the
// panel puts its top-left corner at the pointer's offset inside the panel (twips).
void Image1_Click(Spectroscope &sp);
void Image2_Click(Spectroscope &sp);
void Image3_Click(Spectroscope &sp);
void Frame1_MouseDown(Spectroscope &sp, int button, int shift, float x, float y);
void Frame1_MouseMove(Spectroscope &sp, int button, int shift, float x, float y);
void Frame1_MouseUp(Spectroscope &sp, int button, int shift, float x, float y);
