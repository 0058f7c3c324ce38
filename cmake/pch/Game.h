#pragma once

#include "Standard.h"

#if __has_include("messages/messages.pb.h")
#include "messages/messages.pb.h"
#endif
