#pragma once

// Shared by the sources of CCFGeradorTEF.

#include <chrono>
#include <string_view>

inline constexpr std::string_view kNomeArquivoSolicitacao = "intpos.001";
inline constexpr std::string_view kNomeArquivoResposta = "intpos.001";
inline constexpr std::string_view kNomeArquivoStatus = "intpos.sts";

inline constexpr std::chrono::milliseconds kPausaTEF{250};

// Given to RemoveArquivoBackup, and never the number of an exchange.
inline constexpr int64_t kTodosOsBackups = 0;
