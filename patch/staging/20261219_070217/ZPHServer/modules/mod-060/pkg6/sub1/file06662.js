# file 6662 of ZPHServer
ent user warning gauge schema response 40951
socket socket record request config rollback config pool stream session thread channel timeout 20998
retry buffer error commit 99424
warning value thread error buffer port handler session access client counter 80592
request queue cache port metric audit retry channel port stream patch pool counter 14334
retry role request level buffer value 47183
socket service field table debug status debug agent po