#pragma once

#include <cstdint>
#include <string_view>

// How a table is split into files. The name of a split file is its stem, the period and ".DAT".
enum class Periodicidade : uint8_t {
    Unico,
    Diario,      // yyyymmdd
    Mensal,      // yyyymm
    Sequencial,  // four digits
};

// Whether a table that is told to use the work folder puts this file there.
enum class Transferencia : uint8_t { Ignorada, Atendida };

// Whether opening a missing file, even to read, creates it.
enum class Criacao : uint8_t { SeFaltar, Nunca };

// One line of the catalogue.
struct DescricaoArquivo {
    std::string_view nome;  // whole, or the stem of a split file
    Periodicidade periodicidade = Periodicidade::Unico;
    Transferencia transferencia = Transferencia::Ignorada;
    Criacao criacao = Criacao::SeFaltar;
};

template <class Reg>
class CCFArqRegistros;
class CCFArqDyn;

template <class Reg>
struct ArquivoDe : DescricaoArquivo {
    using Classe = CCFArqRegistros<Reg>;
};

struct ArquivoDeTextos : DescricaoArquivo {
    using Classe = CCFArqDyn;
};
