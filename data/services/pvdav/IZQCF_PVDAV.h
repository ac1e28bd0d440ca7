/*
 * Ties the methods of CServidorPVDAV to the numbers 3 to 13 at compile time, each with the nature
 * of its call.
 */
#pragma once

#include "data/access/Interface.h"
#include "data/services/pvdav/ServidorPVDAV.h"

// AdquirePVDAV is an operation although it hands back a document, because it also writes the new
// state. ImprimeDAV alone has the nature Propria.
template <>
struct InterfaceDe<CServidorPVDAV> {
    using S = CServidorPVDAV;
    static constexpr const ClasseHost& classe = kZQCF_PVDAV;
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::BuscaPonteiros, Natureza::Leitura>,
        Metodo<4, &S::LePonteiros, Natureza::Leitura>,
        Metodo<5, &S::BuscaPVDAV, Natureza::Leitura>,
        Metodo<6, &S::Grava, Natureza::Operacao>,
        Metodo<7, &S::RelacionaCupom, Natureza::Operacao>,
        Metodo<8, &S::AlteraSituacao, Natureza::Operacao>,
        Metodo<9, &S::AdquirePVDAV, Natureza::Operacao>,
        Metodo<10, &S::ImprimeDAV, Natureza::Propria>,
        Metodo<11, &S::BuscaListaDAVsSubstituidos, Natureza::Leitura>,
        Metodo<12, &S::BuscaQuantidadesPreBaixadas, Natureza::Leitura>,
        Metodo<13, &S::FuncaoGenerica, Natureza::Leitura>>;
    // clang-format on
};
