#pragma once

#include <cstdint>
#include <string>

enum class AlinhamentoColuna : uint8_t { Esquerda = 0, Centro = 1, Direita = 2 };

// Only Valor changes how the cells are drawn: with their decimal commas in line.
enum class TipoColuna : uint8_t { Numero = 1, Moeda = 2, Texto = 3, Data = 4, Valor = 6 };

struct CCFInformacaoColuna {
    std::string titulo;  // differs from the grid's other titles
    int largura = 50;    // in pixels
    AlinhamentoColuna alinhamento = AlinhamentoColuna::Esquerda;
    TipoColuna tipo = TipoColuna::Texto;
    uint8_t casasDecimais = 4;  // of a Valor
    int larguraMinima = 10;
    bool visivel = true;
    bool oculta = false;  // never shown, and not offered in the column menu
    bool fixa = false;    // its width can't be dragged, and it is not offered in the column menu
};
