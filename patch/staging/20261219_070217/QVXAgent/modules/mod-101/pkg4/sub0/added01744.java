# file 1744 of QVXAgent
rror gauge session update 51880
trace update socket index request commit buffer interval 91077
retry metric buffer table field host handler channel access port audit config 12245
update role value interval field 77505
window pool role host role error record commit config host session 27279
service thread module warning table update metric stream access 87035
query cache server request queue handler level response role patch patch client pool 60973
interval response stat