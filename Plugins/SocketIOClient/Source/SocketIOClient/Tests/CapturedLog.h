// Collects the lines the engine says while it lives, so a test can count a message.
#pragma once

#include "Logging/LogSink.h"

#include <mutex>
#include <string>
#include <vector>

class FCapturedLog
{
public:
    FCapturedLog()
    {
        FLogSink::SetCapture([this](const FLogCategoryBase&, ELogVerbosity::Type, const FString& Message) {
            std::lock_guard<std::mutex> Lock(Mutex);
            Lines.push_back(Message.ToUtf8());
        });
    }
    ~FCapturedLog() { FLogSink::SetCapture(nullptr); }
    int32 CountContaining(const std::string& Text) const
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        int32 Count = 0;
        for (const std::string& Line : Lines)
        {
            Count += Line.find(Text) != std::string::npos ? 1 : 0;
        }
        return Count;
    }

private:
    mutable std::mutex Mutex;
    std::vector<std::string> Lines;
};
