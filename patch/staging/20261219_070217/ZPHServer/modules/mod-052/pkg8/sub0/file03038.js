# file 3038 of ZPHServer
eld session port interval warning agent error field level service 75562
counter channel service table timeout request patch thread role config record 8792
buffer metric role cache role client interval 78493
index handler field batch index level interval rollback request pool channel query retry schema 79958
metric gauge channel stream status interval trace retry batch buffer counter schema index response 91779
handler socket gauge socket trace agent warning cache metric socket counter 29155
module host schema debug handler retry queue stream index retry status 75696
trace status config counter stream gauge debug session 54318
cache value stream rollback request cache timeout updat