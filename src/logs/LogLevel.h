/*
 * The numbers carry the order: SLogs sends lines up to its level.
 */
#pragma once

enum class LogLevel { DISABLED = 0, ERROR = 1, WARN = 2, INFO = 3, DEBUG = 4 };
