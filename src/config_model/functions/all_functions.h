// Every function class, for code that deals with them all.
#pragma once

#include "config_model/functions/analog_cfg.h"
#include "config_model/functions/digital_cfg.h"
#include "config_model/functions/fault_loc_cfg.h"
#include "config_model/functions/frequency_cfg.h"
#include "config_model/functions/impedance_cfg.h"
#include "config_model/functions/logic_cfg.h"
#include "config_model/functions/pf_det_cfg.h"
#include "config_model/functions/sequence_cfg.h"
#include "config_model/functions/summation_cfg.h"
#include "config_model/functions/watts_vars_cfg.h"
