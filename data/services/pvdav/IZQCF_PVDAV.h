#pragma once

#include "data/access/Interface.h"
#include "data/services/pvdav/ServidorPVDAV.h"

template <>
struct InterfaceDe<CServidorPVDAV> {
    using S = CServidorPVDAV;
    static constexpr const ClasseHost& classe = kZQCF_PVDAV;
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::BuscaPonteiros>,
        Metodo<4, &S::LePonteiros>,
        Metodo<5, &S::BuscaPVDAV>,
        Metodo<6, &S::Grava>,
        Metodo<7, &S::RelacionaCupom>,
        Metodo<8, &S::AlteraSituacao>,
        Metodo<9, &S::AdquirePVDAV>,
        Metodo<10, &S::ImprimeDAV>,
        Metodo<11, &S::BuscaListaDAVsSubstituidos>,
        Metodo<12, &S::BuscaQuantidadesPreBaixadas>,
        Metodo<13, &S::FuncaoGenerica>>;
    // clang-format on
};
