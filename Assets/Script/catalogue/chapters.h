#pragma once
#include "Assets/Script/catalogue/catalogue.h"

// Each chapter's rows live in the chapter's own folder.
namespace seki {

Chapter ChapterA();
Chapter ChapterB();
Chapter ChapterC();
Chapter ChapterD();
Chapter ChapterE();
Chapter ChapterF();
Chapter ChapterG();
Chapter ChapterH();
Chapter ChapterI();
Chapter ChapterJ();
Chapter ChapterK();
Chapter ChapterL();
Chapter ChapterM();
Chapter ChapterN();
Chapter ChapterO();
Chapter ChapterP();
Chapter ChapterQ();
Chapter ChapterR();
Chapter ChapterS();
Chapter ChapterT();
Chapter ChapterX();

}  // namespace seki
