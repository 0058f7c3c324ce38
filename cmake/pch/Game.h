#pragma once

#include "Standard.h"

#include "messages/messages.pb.h"
