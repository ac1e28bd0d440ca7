#pragma once

// Shared by the sources of CCFGeradorTEF.

#include <chrono>
#include <optional>
#include <string_view>

inline constexpr std::string_view kNomeArquivoSolicitacao = "intpos.001";
inline constexpr std::string_view kNomeArquivoResposta = "intpos.001";
inline constexpr std::string_view kNomeArquivoStatus = "intpos.sts";

inline constexpr std::chrono::milliseconds kPausaTEF{250};

// Given to RemoveArquivoBackup. Not a number, since a record read from a damaged file may carry any, 0 included.
inline constexpr std::nullopt_t kTodosOsBackups = std::nullopt;
