#pragma once
// On-screen display areas that preview windows hand to the library (AvSetOSDAreaRect),
// kept by window. The array belongs to the window's owner, who edits it on the GUI
// thread; the window's picture reads and sizes the areas on the GUI thread only.

class COSDArea;
class QPainter;

// Keeps the address for the window (null forgets it).
void SimSetOsdAreas(void* window, COSDArea* areas);
void SimForgetOsdAreas(void* window);
// GUI thread: draws the window's enabled areas that have text and sets each one's right
// and bottom edges from the text's extent; nothing when the window handed none over.
void SimDrawOsdAreas(void* window, QPainter& painter);
