#pragma once

#include <cstdint>

// Groups of registers that are imported from the ERP or refreshed on a terminal, as a set of bits.
namespace FlagCadastro {
enum : uint32_t {
    Filiais = 0x0001,
    Usuarios = 0x0002,
    Clientes = 0x0004,
    Vendedores = 0x0008,
    FormasPagamento = 0x0010,
    CondicoesPagamento = 0x0020,
    Mensagens = 0x0040,
    TabelasPreco = 0x0080,
    UnidadesMedida = 0x0100,
    ProdutosServicos = 0x0200,
    EstoqueProdutos = 0x0400,
    EmissoresECF = 0x0800,
    Empresa = 0x1000,
    Equipamentos = 0x2000,  // and their brands and models
    Configuracoes = 0x4000,
    BaseCentral = 0x40000000,            // only in a terminal's synchronisation report
    AtualizacaoAutomatica = 0x80000000,  // only when the import dates are stamped
    Todos = 0xFFFFFFFF,
};
}
