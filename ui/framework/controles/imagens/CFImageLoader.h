#pragma once

#include <QIcon>

// The icons that the screens share.
class CCFImageLoader {
public:
    enum class EImage {
        Sistema = 0,
        Marcado = 1,
        Desmarcado = 2,
        ParcialmenteMarcado = 3,
        Consulta = 14,
        ConsultaDesabilitada = 15,
    };

    // Null for an unknown kind.
    static QIcon GetImage(EImage imagem);
};
