# file 21385 of QVXAgent
etry role access rollback port gauge update client timeout role 14986
warning patch client level timeout update gauge socket socket debug token service 11691
warning metric pool buffer level 74658
buffer patch module table interval session metric 64022
level window cache counter client 62229
index access host report timeout debug thread host status trace 74994
client value debug timeout warning port index module interval thread 345
user update batch service record interval commit port gauge 33945
rollback socket client cache buffer rollback 50