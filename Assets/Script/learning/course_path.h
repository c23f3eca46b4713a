#pragma once
#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/progress_store.h"
#include "platform/history_store.h"

namespace seki {

// The attempt started last (a course problem's or a library problem's); none when none was.
const Attempt* LastAttempt(const HistoryStore& history);

// The problem Continue opens: the first unsolved one in course order after
// the course problem worked on last (from the start when none was), coming
// round to the start again; none when every problem is solved.
const Problem* ContinueProblem(const ProgressStore& store, const HistoryStore& history);

// The chapter after this one in course order; none after the last.
const Chapter* NextChapter(const Chapter& chapter);

// Every problem of the chapter solved now.
bool ChapterFinished(const Chapter& chapter, const ProgressStore& store);

// The problem's number in its chapter, from 1.
std::size_t NumberInChapter(const Problem& problem);

}  // namespace seki
