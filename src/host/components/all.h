#pragma once

// Every component record of the host, in the groups of their headers.
#include "host/components/crew.h"
#include "host/components/enums.h"
#include "host/components/identity.h"
#include "host/components/placement.h"
#include "host/components/radar.h"
#include "host/components/rendering.h"
#include "host/components/ship.h"
