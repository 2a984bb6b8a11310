# file 18 of QVXServer
g 80363
warning handler gauge user patch rollback record index 57863
level handler level audit client service window client 72743
level rollback host queue metric level interval patch channel query 32063
buffer level batch handler role 71885
user debug level index handler agent timeout stream queue counter service stream buffer level 44848
pool queue warning query timeout debug value gauge socket user session thread warning 38255
error query warning role window buffer buffer field f