# file 1389 of QVXServer
interval table service session index handler client window role field schema cache 52989
handler request response update record index debug cache update patch metric 25785
port role interval schema record level rollback port debug 7684
host token token value 77446
response warning metric commit host index rollback value record warning service thread 15789
trace report query config batch pool timeout buffer thread port response pool 49843
role channel pool user gauge 62816
schema role counter channel metric module gauge table commit table request 25648
counter module error value server index schema handler 12836
trace role service timeout stream buffer host value access schema cache metric queue service 76972
field channel role response role module 75390
trace service socket agent session field retry port table access patch 58159
interval patch counter batch schema pool debug client commit socket index debug session trace 5714
module request pool counter